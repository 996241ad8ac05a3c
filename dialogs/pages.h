// Pages of running text, as rows: the introductions of the simulations are
// tables of them, and a tutorial's pages can be written the same way. The
// title page that opens a simulation is a table of its texts.
#pragma once

#include <span>
#include <string_view>

#include "dialogs/dialogs.h"
#include "platform/machine.h"

namespace dialogs {

// A framed text box with its title, and what is drawn into the page after
// the text (a symbol in a gap that the text leaves for it).
struct Page {
  BoxCoords box;
  std::string_view title;
  std::string_view text;
  void (*after)(platform::Screen&) = nullptr;
};

// Each page in its box, then the continue prompt, which clears the screen.
// box_coords is set to every page's box and keeps the last one for the boxes
// the program shows later.
void show_pages(platform::Machine& machine, std::span<const Page> pages, const TextBoxStyle& style,
                BoxCoords& box_coords);

struct TitleText {
  int row, column;
  std::string_view text;
};

// A simulation's title page: the title in colour 14 inside a double frame
// (64,24)-(237,64) and (62,22)-(239,66), the lines below it in colour 15,
// then the continue prompt.
struct TitlePage {
  std::span<const TitleText> title;
  std::span<const TitleText> lines;
};
void show_title_page(platform::Machine& machine, const TitlePage& page);

}  // namespace dialogs

/*
 * Puts tables of texts on the screen and blocks at the continue prompt after each page, so the
 * next page is drawn only once the reader has answered.
 */
#include "dialogs/pages.h"

namespace dialogs {

void show_pages(platform::Machine& machine, std::span<const Page> pages, const TextBoxStyle& style,
                BoxCoords& box_coords) {
  for (const Page& page : pages) {
    box_coords = page.box;
    show_text_box(machine, page.text, box_coords, page.title, style);
    // Runs between the box and the wait: text printed later could overwrite the symbol, and the
    // prompt clears the page.
    if (page.after != nullptr) page.after(machine.screen);
    wait_continue_click(machine, 1);
  }
}

void show_title_page(platform::Machine& machine, const TitlePage& page) {
  platform::Screen& screen = machine.screen;
  screen.color(14, 1);
  for (const TitleText& t : page.title) {
    screen.locate(t.row, t.column);
    screen.print(t.text);
  }
  screen.color(15, 1);
  screen.box(64, 24, 237, 64, 15);
  screen.box(62, 22, 239, 66, 15);
  for (const TitleText& t : page.lines) {
    screen.locate(t.row, t.column);
    screen.print(t.text);
  }
  wait_continue_click(machine, 1);
}

}  // namespace dialogs

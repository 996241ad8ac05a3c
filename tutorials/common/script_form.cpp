/*
 * Does the screen and input work behind the runner's page, entry and click rows, and the clearing
 * before and after each row. The runner template passes in plain values, so nothing here depends
 * on a tutorial's facts type. Results go back as return values; a click is also left in the kit's
 * answer.
 */
#include "tutorials/common/script_form.h"

#include "platform/numbers.h"

namespace tutorials::form {

namespace {

// Counts the rows strictly between the edges: top 3 and bottom 10 leave 6.
int text_rows(const dialogs::BoxCoords& box) { return box.bottom - box.top - 1; }

int rows_needed(std::string_view text, const dialogs::BoxCoords& box) {
  return static_cast<int>(dialogs::wrap_text(text, box.right - box.left - 1, platform::kTextRows).size());
}

}  // namespace

void wipe(PageKit& kit, const Wipe& wipe) {
  switch (wipe.kind) {
    case Wipe::Kind::kNone: break;
    case Wipe::Kind::kScreen: kit.machine().screen.cls(); break;
    case Wipe::Kind::kTo: kit.erase_to(wipe.y); break;
    case Wipe::Kind::kToCorner: clear_to_corner(kit.machine().screen, wipe.x, wipe.y); break;
    case Wipe::Kind::kLastBox: kit.erase_last_box(); break;
    case Wipe::Kind::kContinueLabel:
      kit.machine().screen.locate(25, 14);
      kit.machine().screen.print("          ");
      break;
  }
}

void wipe(PageKit& kit, const Wipes& wipes) {
  wipe(kit, wipes.first);
  wipe(kit, wipes.second);
}

void show_page(PageKit& kit, std::string_view text, std::string_view title, std::optional<ContinueMode> mode,
               void (*after)(platform::Screen&), BoxStyle style, const std::optional<dialogs::BoxCoords>& roomier_box) {
  platform::Screen& screen = kit.machine().screen;
  const dialogs::BoxCoords kept = kit.box_coords;
  // A text that exactly fills the box in force stays there; only one row more moves it.
  if (roomier_box && rows_needed(text, kept) > text_rows(kept)) kit.box_coords = *roomier_box;
  if (style == BoxStyle::kWarning) screen.color(13, 1);
  kit.box_only(text, title);
  // Restored before the hook and the button run, so neither inherits the warning's 13.
  if (style == BoxStyle::kWarning) screen.color(15, 1);
  if (after != nullptr) after(screen);
  if (mode) kit.continue_button(*mode);
  // Put back only after the button, which must still see the box this page was drawn in.
  kit.box_coords = kept;
}

Typed read_entry(platform::Machine& machine, Reading reading) {
  Typed typed;
  switch (reading) {
    case Reading::kLine:
      typed.text = machine.input_line();
      typed.value = platform::text_value(typed.text);
      break;
    case Reading::kSingle: typed.value = machine.input_single(); break;
    case Reading::kWhole:
      typed.whole = machine.input_long();
      // A float is exact only up to 16777216, so 16777217 is rounded here while `whole` keeps it.
      typed.value = static_cast<float>(typed.whole);
      break;
    case Reading::kKeys: {
      NumberEntry entry = read_number_entry(machine);
      typed.text = std::move(entry.text);
      typed.status = entry.status;
      typed.value = platform::text_value(typed.text);
      break;
    }
  }
  return typed;
}

float click(PageKit& kit, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
            const std::array<std::string_view, 3>& prompt) {
  platform::Screen& screen = kit.machine().screen;
  for (std::size_t line = 0; line < prompt.size(); ++line) {
    // An empty line still takes up its row: with the second one empty, the third prints on row 3.
    if (prompt[line].empty()) continue;
    screen.locate(static_cast<int>(line) + 1, 1);
    screen.print(prompt[line]);
  }
  kit.answer = wait_click_in_region(kit.machine(), left, top, right, bottom).answer();
  return kit.answer;
}

}  // namespace tutorials::form

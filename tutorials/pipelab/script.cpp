/*
 * Turns pages into boxes in list order, each closed by its continue button; a warning page drops
 * its title.
 */
#include "tutorials/pipelab/script.h"

namespace pipelab {

void show_page(Lab& lab, const Page& page) {
  if (page.blank_label_first) blank_continue_label(lab.screen());
  if (page.warning) {
    warning_box(lab, page.text);
  } else {
    lab.kit.box_only(page.text, page.title);
  }
  lab.kit.continue_button(page.mode);
}

void show_pages(Lab& lab, const std::vector<Page>& pages) {
  for (const Page& page : pages) show_page(lab, page);
}

}  // namespace pipelab

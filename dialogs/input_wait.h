// The one wait of every dialogue: the keyboard and the mouse polled in turn
// until a key comes or a left click has been released that the dialogue
// takes. The dialogues differ only in what they take and how they judge it:
// the picker takes a press on an item row, the tutorials' button a release
// on its cells, the result bar a press in one of its zones, the continue
// prompt any click.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"
#include "platform/toolkit.h"

namespace dialogs {

// A left click: the poll that first saw the button down and the one that
// saw it up again. Each has the cell (row, and the column in 80-column
// units) where the pointer stood then.
struct Click {
  platform::MousePoll pressed;
  platform::MousePoll released;
};

// What ended a wait: a key as read, or (key empty) a click.
struct KeyOrClick {
  std::string key;
  Click click;
  bool clicked() const { return key.empty(); }
};

// How a dialogue waits.
struct WaitRule {
  // Whether a key ends the wait. Without, keys stay in the buffer: only a
  // click ends it.
  bool keys_end_the_wait = true;
  // Whether the mouse is polled in the round a key came too: a button that
  // is down then is held to its release before the key ends the wait.
  bool mouse_polled_with_a_key = false;
};

// Whether a released click ends the wait; a click it refuses is dropped and
// the wait goes on at once. Empty: every click ends it.
using ClickTaken = std::function<bool(const Click&)>;

// Polls in turn, idling once a round, until a key comes or a click is taken.
// A button already down when the wait starts counts as pressed at the cell
// where it is first seen.
KeyOrClick wait_key_or_click(platform::Machine& machine, const ClickTaken& taken = {}, WaitRule rule = {});

// After a poll that saw the left button down: idles and polls until it is up
// again, and gives the poll that saw it up.
platform::MousePoll wait_release(platform::Machine& machine);

}  // namespace dialogs

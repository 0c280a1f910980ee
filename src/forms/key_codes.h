#pragma once

// Key codes of KeyDown events. Backspace, Tab, Enter and Escape arrive in KeyPress with the
// same values.

namespace velmar {

namespace Key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kC = 67;
// Not a key: sent to an open editor so that it stores what was typed and closes, in place.
inline constexpr int kCommit = 127;
}  // namespace Key

}  // namespace velmar

// The keys as the programs read them: one character, or a zero character and
// the key's scan character for the keys that have no character (arrows,
// Home, End, PgUp, PgDn, Ins, Del, F1 to F10). Every part of the suite that
// makes or reads keys (the dialogues, the window, the replay tool, the tests)
// spells them here.
#pragma once

#include <string_view>

namespace platform::keys {

inline constexpr char kEnterCode = 13;
inline constexpr char kBackspaceCode = 8;
inline constexpr char kEscCode = 27;
inline constexpr char kTabCode = 9;
// The first character of an extended key.
inline constexpr char kExtendedCode = 0;

inline constexpr std::string_view kEnter{"\r", 1};
inline constexpr std::string_view kBackspace{"\b", 1};
inline constexpr std::string_view kEsc{"\x1b", 1};
inline constexpr std::string_view kTab{"\t", 1};

// The scan characters of the extended keys.
inline constexpr char kScanF1 = 0x3B;  // F1..F10: 3Bh..44h
inline constexpr char kScanHome = 0x47;
inline constexpr char kScanUp = 0x48;  // 'H'
inline constexpr char kScanPgUp = 0x49;
inline constexpr char kScanLeft = 0x4B;   // 'K'
inline constexpr char kScanRight = 0x4D;  // 'M'
inline constexpr char kScanEnd = 0x4F;
inline constexpr char kScanDown = 0x50;  // 'P'
inline constexpr char kScanPgDn = 0x51;
inline constexpr char kScanIns = 0x52;
inline constexpr char kScanDel = 0x53;
inline constexpr char kScanShiftF1 = 0x54;  // Shift+F1..F10: 54h..5Dh

inline constexpr std::string_view kUp{"\0H", 2};
inline constexpr std::string_view kDown{"\0P", 2};
inline constexpr std::string_view kLeft{"\0K", 2};
inline constexpr std::string_view kRight{"\0M", 2};
inline constexpr std::string_view kHome{"\0G", 2};
inline constexpr std::string_view kEnd{"\0O", 2};
inline constexpr std::string_view kPgUp{"\0I", 2};
inline constexpr std::string_view kPgDn{"\0Q", 2};
inline constexpr std::string_view kIns{"\0R", 2};
inline constexpr std::string_view kDel{"\0S", 2};
inline constexpr std::string_view kF1{"\0;", 2};

// Whether a key read is an extended key (two characters, the first zero).
constexpr bool is_extended(std::string_view key) { return key.size() == 2 && key[0] == kExtendedCode; }
// The first character of a key read, 0 for none.
constexpr char first_code(std::string_view key) { return key.empty() ? '\0' : key[0]; }

}  // namespace platform::keys

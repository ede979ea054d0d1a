/*
 * Converts key chords to and from text and compares them. parse_chord reads a text into a
 * KeyChord, chord_label writes the form that is stored, and binding_text the form the user sees.
 * Of the two comparisons, same_chord tells whether two bindings claim the same key, while
 * press_matches tells whether a key press triggers a binding. One name table, indexed by the Key
 * value, serves both reading and writing.
 */
#include "keymap/keys.h"

#include <array>

namespace tavro::keymap {
namespace {

// A row's position is the value of its Key, so rows must stay in the enum's order; parse_key casts
// the position back. chord_label writes the stored name, so renaming one makes saved texts
// unreadable unless the old name is added to OTHER_SPELLINGS.
struct KeyNames {
  std::string_view stored;
  std::string_view displayed;
};

// clang-format off
constexpr KeyNames KEY_NAMES[] = {
    {"Down", "Down"},
    {"Left", "Left"},
    {"Right", "Right"},
    {"Up", "Up"},
    {"Escape", "Esc"},
    {"Tab", "Tab"},
    {"Backspace", "Backspace"},
    {"Enter", "Enter"},
    {"Space", "Space"},
    {"Insert", "Insert"},
    {"Delete", "Delete"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},
    {"Copy", "Copy"},
    {"Cut", "Cut"},
    {"Paste", "Paste"},
    {"Colon", "Colon"},
    {"Comma", ","},
    {"Backslash", "\\"},
    {"Slash", "/"},
    {"Pipe", "Pipe"},
    {"Questionmark", "Questionmark"},
    {"Exclamationmark", "Exclamationmark"},
    {"OpenBracket", "["},
    {"CloseBracket", "]"},
    {"OpenCurlyBracket", "OpenCurlyBracket"},
    {"CloseCurlyBracket", "CloseCurlyBracket"},
    {"Backtick", "`"},
    {"Minus", "-"},
    {"Period", "."},
    {"Plus", "Plus"},
    {"Equals", "="},
    {"Semicolon", ";"},
    {"Quote", "'"},
    {"0", "0"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"A", "A"},
    {"B", "B"},
    {"C", "C"},
    {"D", "D"},
    {"E", "E"},
    {"F", "F"},
    {"G", "G"},
    {"H", "H"},
    {"I", "I"},
    {"J", "J"},
    {"K", "K"},
    {"L", "L"},
    {"M", "M"},
    {"N", "N"},
    {"O", "O"},
    {"P", "P"},
    {"Q", "Q"},
    {"R", "R"},
    {"S", "S"},
    {"T", "T"},
    {"U", "U"},
    {"V", "V"},
    {"W", "W"},
    {"X", "X"},
    {"Y", "Y"},
    {"Z", "Z"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
    {"F11", "F11"},
    {"F12", "F12"},
    {"F13", "F13"},
    {"F14", "F14"},
    {"F15", "F15"},
    {"F16", "F16"},
    {"F17", "F17"},
    {"F18", "F18"},
    {"F19", "F19"},
    {"F20", "F20"},
    {"F21", "F21"},
    {"F22", "F22"},
    {"F23", "F23"},
    {"F24", "F24"},
    {"F25", "F25"},
    {"F26", "F26"},
    {"F27", "F27"},
    {"F28", "F28"},
    {"F29", "F29"},
    {"F30", "F30"},
    {"F31", "F31"},
    {"F32", "F32"},
    {"F33", "F33"},
    {"F34", "F34"},
    {"F35", "F35"},
    {"BrowserBack", "BrowserBack"},
    {"BrowserForward", "BrowserForward"},
    {"BrowserRefresh", "BrowserRefresh"},
    {"BrowserSearch", "BrowserSearch"},
    {"BrowserHome", "BrowserHome"},
    {"BrowserFavorites", "BrowserFavorites"},
    {"BrowserStop", "BrowserStop"},
    {"MediaPlayPause", "MediaPlayPause"},
    {"MediaTrackNext", "MediaTrackNext"},
    {"MediaTrackPrevious", "MediaTrackPrevious"},
    {"MediaStop", "MediaStop"},
    {"AudioVolumeMute", "AudioVolumeMute"},
    {"AudioVolumeDown", "AudioVolumeDown"},
    {"AudioVolumeUp", "AudioVolumeUp"},
    {"LaunchMail", "LaunchMail"},
    {"LaunchApp1", "LaunchApp1"},
    {"LaunchApp2", "LaunchApp2"},
    {"ShiftLeft", "ShiftLeft"},
    {"ShiftRight", "ShiftRight"},
    {"ControlLeft", "ControlLeft"},
    {"ControlRight", "ControlRight"},
    {"AltLeft", "AltLeft"},
    {"AltRight", "AltRight"},
    {"SuperLeft", "SuperLeft"},
    {"SuperRight", "SuperRight"},
    {"IntlBackslash", "IntlBackslash"},
    {"CapsLock", "CapsLock"},
    {"NumLock", "NumLock"},
    {"ScrollLock", "ScrollLock"},
    {"PrintScreen", "PrintScreen"},
    {"Pause", "Pause"},
    {"Menu", "Menu"},
    {"Fn", "Fn"},
    {"Eject", "Eject"},
    {"Help", "Help"},
    {"Power", "Power"},
    {"Sleep", "Sleep"},
    {"Clear", "Clear"},
};
// clang-format on

static_assert(std::size(KEY_NAMES) == KEY_COUNT);

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

// Matched exactly, and used for reading alone: a chord given as Return is written back by
// chord_label as Enter.
struct Spelling {
  std::string_view text;
  Key key;
};

// Spellings beside the stored names.
constexpr Spelling OTHER_SPELLINGS[] = {
    {"Esc", Key::Escape},
    {"Return", Key::Enter},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {" ", Key::Space},
    {":", Key::Colon},
    {",", Key::Comma},
    {"\\", Key::Backslash},
    {"/", Key::Slash},
    {"|", Key::Pipe},
    {"?", Key::Questionmark},
    {"!", Key::Exclamationmark},
    {"[", Key::OpenBracket},
    {"]", Key::CloseBracket},
    {"{", Key::OpenCurlyBracket},
    {"}", Key::CloseCurlyBracket},
    {"`", Key::Backtick},
    {"-", Key::Minus},
    {".", Key::Period},
    {"+", Key::Plus},
    {"=", Key::Equals},
    {";", Key::Semicolon},
    {"'", Key::Quote},
    {"\u2212", Key::Minus},
    {"Backquote", Key::Backtick},
    {"Grave", Key::Backtick},
    {"\u23F7", Key::Down},
    {"\u23F4", Key::Left},
    {"\u23F5", Key::Right},
    {"\u23F6", Key::Up},
};

// Key names are case-sensitive, unlike modifiers: f9 and esc are not found. Single lower-case
// letters are the exception, so s means S.
std::optional<Key> parse_key(std::string_view text) {
  for (std::size_t i = 0; i < KEY_COUNT; ++i) {
    if (KEY_NAMES[i].stored == text) return static_cast<Key>(i);
  }
  for (const Spelling& s : OTHER_SPELLINGS) {
    if (s.text == text) return s.key;
  }
  const auto digit = [](char c) {
    // Relies on the digits being consecutive in Key from Num0: for Numpad7, '7' - '0' is 7, which
    // gives Num0 + 7.
    return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
  };
  // Letters are consecutive from A in the same way, so KeyC gives A + 2.
  const auto letter = [](char c) { return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A')); };
  if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
    return letter(static_cast<char>(text[0] - 'a' + 'A'));
  }
  for (std::string_view prefix : {std::string_view("Digit"), std::string_view("Numpad")}) {
    if (text.size() == prefix.size() + 1 && text.starts_with(prefix)) {
      const char c = text.back();
      if (c >= '0' && c <= '9') return digit(c);
    }
  }
  if (text.size() == 4 && text.starts_with("Key") && text[3] >= 'A' && text[3] <= 'Z')
    return letter(text[3]);
  return std::nullopt;
}

}  // namespace

std::string_view stored_name(Key key) { return KEY_NAMES[static_cast<std::size_t>(key)].stored; }
std::string_view displayed_name(Key key) {
  return KEY_NAMES[static_cast<std::size_t>(key)].displayed;
}

// ctrl and command fold into one flag, so Ctrl+S, Cmd+S and Ctrl+Cmd+S all count as the same
// chord. Keymap::resolve and unbind_chord rely on this to find each binding that clashes.
bool same_chord(const KeyChord& a, const KeyChord& b) {
  return a.key == b.key && a.alt == b.alt && a.shift == b.shift &&
         (a.ctrl || a.command) == (b.ctrl || b.command);
}

// The arguments can't be swapped: the chord says what is required, and the press may carry more.
bool press_matches(const KeyChord& chord, const KeyChord& press) {
  if (chord.key != press.key || chord.alt != press.alt || chord.shift != press.shift) return false;
  // The press's command flag is not looked at here; mac_cmd must be set and ctrl must be equal.
  if (chord.mac_cmd) return press.mac_cmd && press.ctrl == chord.ctrl;
  // Without this test a binding for plain S would also fire on Ctrl+S.
  if (!chord.ctrl && !chord.command) return !press.ctrl && !press.command;
  // A press with both ctrl and command set matches a Ctrl chord as well as a Cmd chord. A press
  // with ctrl alone does not match a Cmd chord.
  return (!chord.ctrl || press.ctrl) && (!chord.command || press.command);
}

// Modifiers come out in a fixed order whatever order they were read in: Shift+Ctrl+S becomes
// Ctrl+Shift+S. add_chord and set_custom compare these texts, so equal chords must give equal
// texts.
std::string chord_label(const KeyChord& chord) {
  std::string text;
  const auto word = [&text](std::string_view w) {
    text += w;
    text += '+';
  };
  // With command set, ctrl is not written: a chord parsed from Ctrl+Cmd+S is stored as Cmd+S,
  // which same_chord treats as equal.
  if (chord.command) {
    word("Cmd");
  } else {
    if (chord.mac_cmd) word("Cmd");
    if (chord.ctrl) word("Ctrl");
  }
  if (chord.alt) word("Alt");
  if (chord.shift) word("Shift");
  text += stored_name(chord.key);
  return text;
}

std::optional<KeyChord> parse_chord(std::string_view text) {
  // Blank text is no chord, so a space on its own does not mean the Space key, though a space
  // right after "Ctrl+" does.
  if (text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos) return std::nullopt;
  KeyChord chord;
  std::size_t start = 0;
  // Each '+' ends a modifier word, so the plus key is written by name, as in Ctrl+Plus. Words are
  // not trimmed: "Ctrl + S" is refused because its first word is "Ctrl " with the space. Modifiers
  // may come in any order, and a repeated one just sets its flag again.
  while (true) {
    const std::size_t plus = text.find('+', start);
    if (plus == std::string_view::npos) break;
    const std::string_view word = text.substr(start, plus - start);
    if (equals_ignoring_case(word, "cmd") || equals_ignoring_case(word, "command") ||
        equals_ignoring_case(word, "meta") || equals_ignoring_case(word, "super")) {
      chord.command = true;
    } else if (equals_ignoring_case(word, "ctrl") || equals_ignoring_case(word, "control")) {
      chord.ctrl = true;
    } else if (equals_ignoring_case(word, "alt") || equals_ignoring_case(word, "option")) {
      chord.alt = true;
    } else if (equals_ignoring_case(word, "shift")) {
      chord.shift = true;
    } else {
      return std::nullopt;
    }
    start = plus + 1;
  }
  const std::optional<Key> key = parse_key(text.substr(start));
  if (!key) return std::nullopt;
  chord.key = *key;
  return chord;
}

// The order of modifiers depends on the platform, and command is shown as Ctrl off Apple. Command
// with Shift and PageUp gives Shift+Cmd+PgUp on Apple and Ctrl+Shift+PgUp elsewhere. Quoted search
// terms are compared with this text. It is not for storing, since parse_chord does not know
// displayed names such as PgUp.
std::string binding_text(const KeyChord& chord, bool apple) {
  std::string text;
  const auto word = [&text](std::string_view w) {
    if (!text.empty()) text += '+';
    text += w;
  };
  if (apple) {
    if (chord.ctrl) word("Ctrl");
    if (chord.shift) word("Shift");
    if (chord.alt) word("Option");
    if (chord.mac_cmd || chord.command) word("Cmd");
  } else {
    if (chord.ctrl || chord.command) word("Ctrl");
    if (chord.alt) word("Alt");
    if (chord.shift) word("Shift");
  }
  if (!text.empty()) text += '+';
  text += displayed_name(chord.key);
  return text;
}

}  // namespace tavro::keymap

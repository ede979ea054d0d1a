/*
 * Checks the names of keys, the reading and writing of chords, and the two ways of comparing them.
 * parse_chord turns text into a KeyChord, chord_label writes the stored form, and binding_text
 * writes the form shown to a user of the given platform. same_chord asks whether two bindings
 * would collide, while press_matches asks whether a reported press runs a binding, which is
 * stricter about Ctrl and Cmd. Expected chords are built from flags by a local helper and not by
 * the parser, so a parser mistake can't confirm itself.
 */
#include "keymap/keys.h"

#include <gtest/gtest.h>

namespace tavro::keymap {
namespace {

// Each letter of mods sets one flag, and case matters: "c" is ctrl, "C" is command and "m" is
// mac_cmd. So "cC" describes Control pressed off Apple platforms, and "mC" Apple's Command key.
// Other letters are ignored.
KeyChord chord(Key key, std::string_view mods = "") {
  KeyChord c{.key = key};
  for (char m : mods) {
    switch (m) {
      case 'a':
        c.alt = true;
        break;
      case 'c':
        c.ctrl = true;
        break;
      case 's':
        c.shift = true;
        break;
      case 'm':
        c.mac_cmd = true;
        break;
      case 'C':
        c.command = true;
        break;
      default:
        break;
    }
  }
  return c;
}

TEST(Keys, StoredAndDisplayedNames) {
  EXPECT_EQ(stored_name(Key::Down), "Down");
  EXPECT_EQ(stored_name(Key::Num0), "0");
  EXPECT_EQ(stored_name(Key::Z), "Z");
  EXPECT_EQ(stored_name(Key::F35), "F35");
  EXPECT_EQ(stored_name(Key::Clear), "Clear");
  EXPECT_EQ(displayed_name(Key::Escape), "Esc");
  EXPECT_EQ(displayed_name(Key::PageDown), "PgDn");
  EXPECT_EQ(displayed_name(Key::Backslash), "\\");
  EXPECT_EQ(displayed_name(Key::Plus), "Plus");
  // A key without a short form or symbol is shown by its full name.
  EXPECT_EQ(displayed_name(Key::OpenCurlyBracket), "OpenCurlyBracket");
  EXPECT_EQ(displayed_name(Key::Left), "Left");
}

TEST(Keys, EveryStoredNameParsesBack) {
  // The cast needs the keys to be numbered from 0 to KEY_COUNT - 1 without gaps. The round trip
  // matters because bindings are kept as text: a name that didn't parse back would lose the user's
  // key. It also proves that no two keys share a stored name.
  for (std::size_t i = 0; i < KEY_COUNT; ++i) {
    const Key key = static_cast<Key>(i);
    const auto parsed = parse_chord(stored_name(key));
    ASSERT_TRUE(parsed) << stored_name(key);
    EXPECT_EQ(parsed->key, key);
  }
}

TEST(Keys, ParseChordTable) {
  struct Case {
    std::string_view text;
    std::optional<KeyChord> expected;
  };
  const Case cases[] = {
      {"shift+ctrl+s", chord(Key::S, "cs")},
      {"Cmd+Shift+S", chord(Key::S, "Cs")},
      {"Super+Z", chord(Key::Z, "C")},
      {"meta+command+z", chord(Key::Z, "C")},
      {"Control+Option+Left", chord(Key::Left, "ca")},
      {"Esc", chord(Key::Escape)},
      {"Return", chord(Key::Enter)},
      {"ArrowUp", chord(Key::Up)},
      {"Ctrl+ ", chord(Key::Space, "c")},
      {"Alt+,", chord(Key::Comma, "a")},
      {"Cmd+\u2212", chord(Key::Minus, "C")},
      {"Grave", chord(Key::Backtick)},
      {"Backquote", chord(Key::Backtick)},
      {"Digit7", chord(Key::Num7)},
      {"Numpad0", chord(Key::Num0)},
      {"KeyQ", chord(Key::Q)},
      {"q", chord(Key::Q)},
      {"\u23F4", chord(Key::Left)},
      {"Cmd+Plus", chord(Key::Plus, "C")},
      {"+", std::nullopt},  // "+" splits the text: the key is written Plus
      {"", std::nullopt},
      {"   ", std::nullopt},
      {" Ctrl+S", std::nullopt},
      {"Ctrl + S", std::nullopt},
      {"Ctrl++", std::nullopt},
      {"Ctrl+", std::nullopt},
      {"Hyper+S", std::nullopt},
      {"+S", std::nullopt},
      {"Escape ", std::nullopt},
      {"esc", std::nullopt},
      {"f1", std::nullopt},
      {"Digit", std::nullopt},
      {"KeyAB", std::nullopt},
      {"Keya", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_chord(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Keys, ParsingNeverSetsMacCmd) {
  // Four spellings of one modifier, which set the command flag alone. Code that needs mac_cmd has
  // to set it after parsing.
  for (std::string_view text : {"Cmd+A", "Command+A", "Super+A", "Meta+A"}) {
    const auto c = parse_chord(text);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->mac_cmd);
    EXPECT_TRUE(c->command);
  }
}

TEST(Keys, StoredForm) {
  struct Case {
    KeyChord chord;
    std::string_view text;
  };
  // The modifiers come in a fixed order whatever the input order, with Cmd first and Shift last.
  // With command and ctrl both set, Ctrl is left out, as a press off Apple platforms sets both for
  // one key. With mac_cmd and ctrl they are two separate keys, and both are written.
  const Case cases[] = {
      {chord(Key::S, "Cs"), "Cmd+Shift+S"},
      {chord(Key::Right, "c"), "Ctrl+Right"},
      {chord(Key::Num0, "a"), "Alt+0"},
      {chord(Key::F1, "s"), "Shift+F1"},
      {chord(Key::CloseBracket), "CloseBracket"},
      {chord(Key::Left, "Cas"), "Cmd+Alt+Shift+Left"},
      {chord(Key::A, "Cc"), "Cmd+A"},
      {chord(Key::A, "mc"), "Cmd+Ctrl+A"},
      {chord(Key::A, "m"), "Cmd+A"},
  };
  for (const Case& c : cases) EXPECT_EQ(chord_label(c.chord), c.text);
  const auto parsed = parse_chord("shift+ctrl+s");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(chord_label(*parsed), "Ctrl+Shift+S");
}

TEST(Keys, DisplayedFormLinuxAndApple) {
  struct Case {
    KeyChord chord;
    std::string_view linux_text;
    std::string_view apple_text;
  };
  // Off Apple platforms every control flag reads as a single Ctrl, so "mc" gives Ctrl+Z. Apple's
  // form keeps them apart and orders them Ctrl, Shift, Option, Cmd.
  const Case cases[] = {
      {chord(Key::S, "C"), "Ctrl+S", "Cmd+S"},
      {chord(Key::Left, "Cas"), "Ctrl+Alt+Shift+Left", "Shift+Option+Cmd+Left"},
      {chord(Key::Comma, "C"), "Ctrl+,", "Cmd+,"},
      {chord(Key::Escape), "Esc", "Esc"},
      {chord(Key::PageUp, "s"), "Shift+PgUp", "Shift+PgUp"},
      {chord(Key::Up, "cs"), "Ctrl+Shift+Up", "Ctrl+Shift+Up"},
      {chord(Key::Z, "mc"), "Ctrl+Z", "Ctrl+Cmd+Z"},
      {chord(Key::Plus, "C"), "Ctrl+Plus", "Cmd+Plus"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(binding_text(c.chord, false), c.linux_text);
    EXPECT_EQ(binding_text(c.chord, true), c.apple_text);
  }
}

TEST(Keys, SameChordIgnoresWhichControlAndMacCmd) {
  EXPECT_TRUE(same_chord(chord(Key::Z, "c"), chord(Key::Z, "C")));
  // The three control flags are reduced to whether one of them is set, so "cm" equals "C". Key,
  // Alt and Shift must agree exactly. That is how a user's Ctrl+Q can take Cmd+Q from another
  // command.
  EXPECT_TRUE(same_chord(chord(Key::Z, "cm"), chord(Key::Z, "C")));
  EXPECT_FALSE(same_chord(chord(Key::Z), chord(Key::Z, "s")));
  EXPECT_FALSE(same_chord(chord(Key::Z), chord(Key::Z, "C")));
  EXPECT_FALSE(same_chord(chord(Key::Z, "a"), chord(Key::Z)));
  EXPECT_FALSE(same_chord(chord(Key::Y), chord(Key::Z)));
}

TEST(Keys, PressMatching) {
  struct Case {
    KeyChord chord;
    // As the windowing layer reports it: "cC" for Control off Apple platforms, and on Apple "c"
    // for Control, "mC" for Command and "mCc" for both.
    KeyChord press;
    bool matches;
  };
  const Case cases[] = {
      // Off Apple platforms Control sets both flags and runs Ctrl and Cmd chords alike.
      {chord(Key::S, "C"), chord(Key::S, "cC"), true},
      {chord(Key::S, "c"), chord(Key::S, "cC"), true},
      // On Apple platforms Ctrl chords want Control and Cmd chords want the Command key.
      {chord(Key::S, "C"), chord(Key::S, "mC"), true},
      {chord(Key::S, "c"), chord(Key::S, "mC"), false},
      {chord(Key::S, "C"), chord(Key::S, "c"), false},
      // A chord without control wants a press without it.
      {chord(Key::S), chord(Key::S), true},
      {chord(Key::S), chord(Key::S, "cC"), false},
      {chord(Key::S), chord(Key::S, "s"), false},
      {chord(Key::S, "s"), chord(Key::S), false},
      {chord(Key::S, "a"), chord(Key::S, "a"), true},
      {chord(Key::S), chord(Key::D), false},
      // mac_cmd chords: the press needs mac_cmd and the same ctrl.
      {chord(Key::S, "m"), chord(Key::S, "mC"), true},
      {chord(Key::S, "m"), chord(Key::S, "mCc"), false},
      {chord(Key::S, "mc"), chord(Key::S, "mCc"), true},
      {chord(Key::S, "m"), chord(Key::S, "cC"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(press_matches(c.chord, c.press), c.matches)
        << chord_label(c.chord) << " vs " << chord_label(c.press);
  }
}

}  // namespace
}  // namespace tavro::keymap

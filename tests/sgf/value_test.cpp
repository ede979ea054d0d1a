/*
 * Holds the property table and the value checks to expectations written out by hand. The first
 * test compares the table with a list of rows, index by index; the later ones look entries up by
 * id and pass them sample values, either one at a time through check_value or as a property's
 * whole value list through type_property. The last test fixes the texts that name the kinds, which
 * the table test also relies on to compare kinds as strings.
 */
#include "sgf/value.h"

#include <gtest/gtest.h>

namespace tavro::sgf {
namespace {

// Pass only ids that the table holds: the result is a reference made from the pointer that the
// lookup returns.
SchemaEntry const& sgf_entry(std::string_view id) {
  auto const* e = find_property(property_table(), id);
  EXPECT_NE(e, nullptr) << id;
  return *e;
}

// The kind is held as the text kind_text gives, so a compound such as "flag or number:text" can be
// written and compared as one string.
struct Row {
  std::string id;
  std::string kind;
  Arity arity;
  PropertyType type;
};

// Order matters here: row i is compared with table entry i. A property added to the table needs
// its row at the same index, and both expected sizes go up with it.
TEST(Schema, SgfTableRowByRow) {
  using A = Arity;
  using T = PropertyType;
  std::vector<Row> rows{
      {"B", "move", A::Single, T::Move},
      {"W", "move", A::Single, T::Move},
      {"KO", "flag", A::Single, T::Move},
      {"MN", "number", A::Single, T::Move},
      {"AB", "stone", A::List, T::Setup},
      {"AW", "stone", A::List, T::Setup},
      {"AE", "point", A::List, T::Setup},
      {"PL", "color", A::Single, T::Setup},
      {"C", "text block", A::Single, T::NoType},
      {"N", "text", A::Single, T::NoType},
      {"V", "real", A::Single, T::NoType},
      {"LB", "point:text", A::List, T::NoType},
      {"L", "point", A::List, T::NoType},
      {"AR", "point:point", A::List, T::NoType},
      {"LN", "point:point", A::List, T::NoType},
      {"SZ", "number or number:number", A::Single, T::Root},
      {"FG", "flag or number:text", A::Single, T::NoType},
      {"AP", "text:text", A::Single, T::Root},
      {"DT", "date", A::Single, T::GameInfo},
      {"RE", "result", A::Single, T::GameInfo},
      {"GC", "text block", A::Single, T::GameInfo},
      {"DD", "point", A::EList, T::Inherit},
      {"VW", "point", A::EList, T::Inherit},
      {"TVD", "text", A::List, T::NoType},
      {"TVA", "text", A::Single, T::NoType},
      {"TVN", "text", A::List, T::Root},
      {"SBKV", "real", A::Single, T::NoType},
      {"SBKS", "real", A::Single, T::NoType},
      {"KT", "text", A::List, T::NoType},
      {"KTV", "text", A::Single, T::Root},
      {"LZ", "text block", A::Single, T::NoType},
      {"LZOP", "text block", A::Single, T::NoType},
      {"CR", "point", A::List, T::NoType},
      {"MA", "point", A::List, T::NoType},
      {"SL", "point", A::List, T::NoType},
      {"SQ", "point", A::List, T::NoType},
      {"TR", "point", A::List, T::NoType},
      {"DM", "emphasis", A::Single, T::NoType},
      {"GB", "emphasis", A::Single, T::NoType},
      {"GW", "emphasis", A::Single, T::NoType},
      {"HO", "emphasis", A::Single, T::NoType},
      {"UC", "emphasis", A::Single, T::NoType},
      {"BM", "emphasis", A::Single, T::NoType},
      {"TE", "emphasis", A::Single, T::NoType},
      {"DO", "flag", A::Single, T::NoType},
      {"IT", "flag", A::Single, T::NoType},
      {"FF", "number", A::Single, T::Root},
      {"GM", "number", A::Single, T::Root},
      {"ST", "number", A::Single, T::Root},
      {"CA", "text", A::Single, T::Root},
      {"PM", "number", A::Single, T::Inherit},
      {"OB", "number", A::Single, T::Move},
      {"OW", "number", A::Single, T::Move},
      {"BL", "real", A::Single, T::Move},
      {"WL", "real", A::Single, T::Move},
      {"TM", "real", A::Single, T::GameInfo},
      {"KM", "real", A::Single, T::GameInfo},
      {"HA", "number", A::Single, T::GameInfo},
      {"TB", "point", A::EList, T::NoType},
      {"TW", "point", A::EList, T::NoType},
  };
  // These seventeen differ only by id. They follow the 60 rows above, so they must stand at
  // indexes 60 to 76 of the table, in this order.
  for (auto const* id : {"AN", "BR", "BT", "CP", "EV", "GN", "ON", "OT", "PB", "PC", "PW", "RO",
                         "RU", "SO", "US", "WR", "WT"})
    rows.push_back({id, "text", A::Single, T::GameInfo});
  auto const& table = property_table();
  // Both sizes are asserted, not just expected, because the loop below uses one index for the two
  // vectors and a shorter table would be read past its end.
  ASSERT_EQ(table.size(), 77u);
  ASSERT_EQ(rows.size(), 77u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(table[i].id, rows[i].id) << i;
    EXPECT_EQ(kind_text(table[i].kind), rows[i].kind) << rows[i].id;
    EXPECT_EQ(table[i].arity, rows[i].arity) << rows[i].id;
    EXPECT_EQ(table[i].property_type, rows[i].type) << rows[i].id;
    EXPECT_FALSE(table[i].sgf_id.has_value());
  }
  // Lookup respects case: KM is in the table, yet "km" finds nothing. An unknown id gives a null
  // pointer, not a default entry.
  EXPECT_EQ(find_property(table, "km"), nullptr);
  EXPECT_EQ(find_property(table, "XX"), nullptr);
  EXPECT_EQ(property_table_for(RecordFormat::GIB).size(), 14u);
  EXPECT_EQ(property_table_for(RecordFormat::NGF).size(), 8u);
  EXPECT_EQ(property_table_for(RecordFormat::UGF).size(), 16u);
  // Addresses are compared, so the SGF format must hand out this very table and not an equal copy.
  EXPECT_EQ(&property_table_for(RecordFormat::SGF), &table);
}

struct ValueCase {
  std::string id;
  std::string value;
  bool reads;
};

// Each group of rows marks where a kind stops reading. An empty value suits B, KO, FG, DT and RE
// but not AB or GM. Outer spaces are accepted for numbers, reals and colors, while DM refuses "
// 1". "aa:cc" reads for the lists AB and TB but not for the single move B. GM ends at
// 9223372036854775807, the largest signed 64-bit integer, and one more fails. For KM the limit is
// the largest double, about 1.8e308: 308 nines stay just under 1e308 and read, 309 nines do not.
TEST(Schema, ValuesAgainstTheirEntries) {
  std::vector<ValueCase> cases{
      {"KM", "6.5", true},
      {"KM", " 6.5 ", true},
      {"KM", "7", true},
      {"KM", "six", false},
      {"KM", "5.", true},
      {"KM", ".5", true},
      {"KM", "-5.5e2", true},
      {"KM", "1e400", false},
      {"KM", "inf", false},
      {"KM", "nan", false},
      {"KM", ".", false},
      {"KM", "+", false},
      {"KM", "1e", false},
      {"KM",
       "\xe3\x80\x80"
       "6.5",
       true},
      // Plain decimals are told without conversion: at most 308 whole digits stay finite,
      // leading zeros do not count, and exponents or stray text still go to the converter.
      {"KM", std::string(308, '9'), true},
      {"KM", std::string(309, '9'), false},
      {"KM", std::string(400, '0') + "1.5", true},
      {"KM", "-" + std::string(308, '9') + ".25", true},
      {"KM", "0." + std::string(400, '1'), true},
      {"KM", "6.5\t", true},
      {"KM", "6.5.", false},
      {"KM", "6.5 x", false},
      {"KM", "1e308", true},
      {"KM", "1e309", false},
      {"KM", "-.5", true},
      {"KM", "--5", false},
      {"B", "", true},
      {"B", "pd", true},
      {"B", "PD", true},
      {"B", "tt", true},
      {"B", "p", false},
      {"B", "p1", false},
      {"B", "aa:cc", false},
      {"AB", "aa:cc", true},
      {"AB", "aa:c", false},
      {"AB", "", false},
      {"TB", "aa:cc", true},
      {"SZ", "19", true},
      {"SZ", "19:13", true},
      {"SZ", " 19 ", true},
      {"SZ", "19x19", false},
      {"LB", "pd:A", true},
      {"LB", "pd:", true},
      {"LB", "pd", false},
      {"LB", "pd:a:b", true},
      {"FG", "", true},
      {"FG", "257:Figure 1", true},
      {"FG", "x", false},
      {"AP", "name:1.0", true},
      {"AP", "name", false},
      {"PL", "b", true},
      {"PL", " W ", true},
      {"PL", "Black", false},
      {"DM", "1", true},
      {"DM", "2", true},
      {"DM", " 1", false},
      {"DM", "3", false},
      {"GM", "1", true},
      {"GM", "+1", true},
      {"GM", "-1", true},
      {"GM", "1.0", false},
      {"GM", "9223372036854775807", true},
      {"GM", "9223372036854775808", false},
      {"GM", "", false},
      {"KO", "", true},
      {"KO", "x", false},
      {"DT", "2024-03-15", true},
      {"DT", "2024-03", true},
      {"DT", "2024", true},
      {"DT", "2024-03-15,16", true},
      {"DT", "2024-03-15,04-02", true},
      {"DT", "2024-12-30,31,2025-01-01", true},
      {"DT", "", true},
      {"DT", "15", false},
      {"DT", "2024-3-15", false},
      {"DT", "2024-13-01", false},
      {"DT", "2024-03-15-01", false},
      {"DT", "2024-03-32", false},
      {"DT", "2024--03", false},
      {"DT", "2024,", false},
      {"RE", "B+R", true},
      {"RE", "W+Resign", true},
      {"RE", "B+12.5", true},
      {"RE", "W+", true},
      {"RE", "B+0.5", true},
      {"RE", "0", true},
      {"RE", "?", true},
      {"RE", "Draw", true},
      {"RE", "Void", true},
      {"RE", "", true},
      {"RE", "W+Time", true},
      {"RE", "B+F", true},
      {"RE", "B+Forfeit", true},
      {"RE", "b+R", false},
      {"RE", "B+X", false},
      {"RE", "Black+R", false},
      {"RE", "B+R+", false},
      {"RE", "draw", false},
      {"C", "anything ] at all", true},
      {"XX", "", true},
  };
  for (auto const& c : cases) {
    auto const* e = find_property(property_table(), c.id);
    // An id without an entry, such as XX, has nothing to be checked against, so its row is passed
    // over.
    if (e == nullptr) continue;
    // check_value returns a problem or nothing, hence the negation: a value reads when no problem
    // comes back.
    EXPECT_EQ(!check_value(*e, c.value).has_value(), c.reads) << c.id << "[" << c.value << "]";
  }
}

// Issues come in a fixed order: first the one about the number of values, reported at index 0,
// then one for each value that does not read, at its own index. Of "x", "6.5" and "y" the values 0
// and 2 fail, which with the count makes three issues.
TEST(Schema, TypePropertyIssues) {
  std::vector<std::string> three{"x", "6.5", "y"};
  auto issues = type_property(sgf_entry("KM"), three);
  ASSERT_EQ(issues.size(), 3u);
  EXPECT_EQ(issues[0], (PropertyIssue{"KM", 0, TooManyValues{}}));
  EXPECT_EQ(issues[1], (PropertyIssue{"KM", 0, NotOfKind{KindTag::Real}}));
  EXPECT_EQ(issues[2], (PropertyIssue{"KM", 2, NotOfKind{KindTag::Real}}));
  std::vector<std::string> empty_one{""};
  // A single empty value stands for an empty list where the arity is EList, as for TB. AB is a
  // plain List, so the same value is an issue there.
  EXPECT_TRUE(type_property(sgf_entry("TB"), empty_one).empty());
  ASSERT_EQ(type_property(sgf_entry("AB"), empty_one).size(), 1u);
  // Having no values at all raises no issue, even for a property of single arity.
  EXPECT_TRUE(type_property(sgf_entry("KM"), std::vector<std::string>{}).empty());
  // A compound kind reports the whole kind.
  auto lb = type_property(sgf_entry("LB"), std::vector<std::string>{"pd"});
  ASSERT_EQ(lb.size(), 1u);
  // "pd" is a good point but lacks the colon and text. std::get throws if the problem is of
  // another type, so this line checks that as well.
  EXPECT_EQ(std::get<NotOfKind>(lb[0].problem).kind,
            ValueKind::compose(KindTag::Point, KindTag::Text));
}

TEST(Schema, KindTexts) {
  EXPECT_EQ(kind_text(sgf_entry("SZ").kind), "number or number:number");
  EXPECT_EQ(kind_text(sgf_entry("LB").kind), "point:text");
  EXPECT_EQ(kind_text(sgf_entry("FG").kind), "flag or number:text");
  EXPECT_EQ(kind_text(KindTag::TextBlock), "text block");
  // A copied compound kind must equal its source in full. It must also differ from plain number,
  // although number is one of its two alternatives.
  ValueKind copy = sgf_entry("SZ").kind;
  EXPECT_EQ(copy, sgf_entry("SZ").kind);
  EXPECT_NE(copy, ValueKind(KindTag::Number));
}

}  // namespace
}  // namespace tavro::sgf

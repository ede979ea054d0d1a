#pragma once
// sgf/value.h: what the program knows about property values: the kinds of values and their
// grammar, the schemas of the four record formats (SGF's 77 ids; GIB, NGF and UGF fields), and
// the checks that compare values with a schema. Schemas are built once and shared read-only.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro::sgf {

enum class KindTag : std::uint8_t {
  Flag = 0,
  Number = 1,
  Real = 2,
  Emphasis = 3,
  Color = 4,
  Text = 5,
  TextBlock = 6,
  Date = 7,
  Result = 8,
  Point = 9,
  Move = 10,
  Stone = 11,
  Compose = 12,
  Either = 13,
};

// The kind of a value: a plain tag, or Compose/Either owning two sub-kinds. Copies are deep.
class ValueKind {
 public:
  ValueKind(KindTag tag = KindTag::Text) : m_tag(tag) {}  // NOLINT: a plain tag converts
  static ValueKind compose(ValueKind left, ValueKind right);
  static ValueKind either(ValueKind left, ValueKind right);
  ValueKind(ValueKind const& other);
  ValueKind(ValueKind&&) noexcept = default;
  ValueKind& operator=(ValueKind const& other);
  ValueKind& operator=(ValueKind&&) noexcept = default;

  [[nodiscard]] KindTag tag() const { return m_tag; }
  [[nodiscard]] ValueKind const& left() const { return *m_left; }    // Compose/Either only
  [[nodiscard]] ValueKind const& right() const { return *m_right; }  // Compose/Either only
  friend bool operator==(ValueKind const& a, ValueKind const& b);

 private:
  KindTag m_tag;
  std::unique_ptr<ValueKind> m_left, m_right;
};

enum class Arity : std::uint8_t { Single = 0, List = 1, EList = 2 };
enum class PropertyType : std::uint8_t {
  Root = 0,
  GameInfo = 1,
  Setup = 2,
  Move = 3,
  NoType = 4,
  Inherit = 5
};
enum class RecordFormat : std::uint8_t { SGF = 0, GIB = 1, NGF = 2, UGF = 3 };

[[nodiscard]] std::string_view to_string(RecordFormat format);  // "SGF", "GIB", "NGF", "UGF"

struct SchemaEntry {
  std::string id;  // property id, or another format's field key
  ValueKind kind;
  std::optional<std::string> sgf_id;  // the SGF property a foreign field stands for
  Arity arity = Arity::Single;
  PropertyType property_type = PropertyType::NoType;
};

using Schema = std::vector<SchemaEntry>;

struct TooManyValues {
  friend bool operator==(TooManyValues const&, TooManyValues const&) = default;
};
struct NotOfKind {
  ValueKind kind;
  friend bool operator==(NotOfKind const&, NotOfKind const&) = default;
};

struct PropertyIssue {
  std::string id;
  std::size_t value_index = 0;  // 0 for too many values
  std::variant<TooManyValues, NotOfKind> problem;
  friend bool operator==(PropertyIssue const&, PropertyIssue const&) = default;
};

[[nodiscard]] Schema const& property_table();  // the SGF schema
[[nodiscard]] Schema const& property_table_for(RecordFormat format);
[[nodiscard]] Schema build_property_table();
[[nodiscard]] SchemaEntry const* find_property(Schema const& schema, std::string_view id);

// The problems of a property's values against its entry; empty when all is well.
[[nodiscard]] std::vector<PropertyIssue> type_property(SchemaEntry const& entry,
                                                       std::span<std::string const> values);
// Whether one value reads as the entry's kind (rectangles allowed for point lists).
[[nodiscard]] std::optional<ValueKind> check_value(SchemaEntry const& entry,
                                                   std::string_view value);
// Returns nothing when `value` reads as `kind`, else a copy of the whole kind.
[[nodiscard]] std::optional<ValueKind> parse_typed_value(ValueKind const& kind,
                                                         std::string_view value);
[[nodiscard]] bool reads_as(ValueKind const& kind, std::string_view value);

// English text of a kind for logs: "number", "point:text", "number or number:number".
[[nodiscard]] std::string kind_text(ValueKind const& kind);

// The finite real a trimmed Real value reads as, or nothing.
[[nodiscard]] std::optional<double> parse_real(std::string_view value);

}  // namespace tavro::sgf

// Its own namespace, one inside it, an anonymous one, std, and forward declarations of another's.
namespace tavro::other {
class Fwd;
struct Also;
}  // namespace tavro::other
namespace tavro::good {
namespace inside {
int f();
}  // namespace inside
}  // namespace tavro::good
namespace std {
template <>
struct hash<int>;
}

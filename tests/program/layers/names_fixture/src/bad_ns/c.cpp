// A definition in another library's namespace.
namespace tavro::good {
class Fwd;
int c() { return 3; }
}  // namespace tavro::good

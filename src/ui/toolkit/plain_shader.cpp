/*
 * Replaces the renderer's shader program, from inside ImGui draw-list callbacks, with one that
 * ignores the texture, and turns blending on or off. The first callback loads the GL entry points;
 * each callback then looks at the program in use and reuses or links a plain program whose
 * attribute places match it. The renderer's projection is copied across, so the vertices land
 * where they would have. One file-wide state holds the entry points, the plain program and the
 * last renderer seen, so callbacks and release need the GL context that owns these programs to be
 * current.
 */
#include "ui/toolkit/plain_shader.h"

#include <GL/gl.h>
#include <SDL.h>

#include <array>
#include <string_view>

#include "base/log.h"

namespace tavro::ui::toolkit::plain_shader {
namespace {

constexpr std::string_view PLAIN_SHADER_TARGET = "tavro_gui::plain";

// The renderer's vertex shader, and a fragment shader that writes the vertex's colour alone.
constexpr const char* VERTEX =
    "#version 130\n"
    "uniform mat4 ProjMtx;\n"
    "in vec2 Position;\n"
    "in vec2 UV;\n"
    "in vec4 Color;\n"
    "out vec4 Frag_Color;\n"
    "void main()\n"
    "{\n"
    "    Frag_Color = Color;\n"
    "    gl_Position = ProjMtx * vec4(Position.xy,0,1);\n"
    "}\n";
constexpr const char* FRAGMENT =
    "#version 130\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n"
    "void main()\n"
    "{\n"
    "    Out_Color = Frag_Color;\n"
    "}\n";

struct Calls {
  PFNGLCREATESHADERPROC create_shader = nullptr;
  PFNGLSHADERSOURCEPROC shader_source = nullptr;
  PFNGLCOMPILESHADERPROC compile_shader = nullptr;
  PFNGLGETSHADERIVPROC shader_iv = nullptr;
  PFNGLDELETESHADERPROC delete_shader = nullptr;
  PFNGLCREATEPROGRAMPROC create_program = nullptr;
  PFNGLATTACHSHADERPROC attach_shader = nullptr;
  PFNGLBINDATTRIBLOCATIONPROC bind_attrib = nullptr;
  PFNGLLINKPROGRAMPROC link_program = nullptr;
  PFNGLGETPROGRAMIVPROC program_iv = nullptr;
  PFNGLDELETEPROGRAMPROC delete_program = nullptr;
  PFNGLGETATTRIBLOCATIONPROC attrib_location = nullptr;
  PFNGLGETUNIFORMLOCATIONPROC uniform_location = nullptr;
  PFNGLGETUNIFORMFVPROC uniform_fv = nullptr;
  PFNGLUNIFORMMATRIX4FVPROC uniform_matrix = nullptr;
  PFNGLUSEPROGRAMPROC use_program = nullptr;
  // One missing entry point turns the whole feature off, so the code after this check calls them
  // without testing each.
  bool ok() const {
    return create_shader && shader_source && compile_shader && shader_iv && delete_shader &&
           create_program && attach_shader && bind_attrib && link_program && program_iv &&
           delete_program && attrib_location && uniform_location && uniform_fv && uniform_matrix &&
           use_program;
  }
};

template <typename F>
void load(F& f, const char* name) {
  f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

Calls load_calls() {
  Calls c;
  load(c.create_shader, "glCreateShader");
  load(c.shader_source, "glShaderSource");
  load(c.compile_shader, "glCompileShader");
  load(c.shader_iv, "glGetShaderiv");
  load(c.delete_shader, "glDeleteShader");
  load(c.create_program, "glCreateProgram");
  load(c.attach_shader, "glAttachShader");
  load(c.bind_attrib, "glBindAttribLocation");
  load(c.link_program, "glLinkProgram");
  load(c.program_iv, "glGetProgramiv");
  load(c.delete_program, "glDeleteProgram");
  load(c.attrib_location, "glGetAttribLocation");
  load(c.uniform_location, "glGetUniformLocation");
  load(c.uniform_fv, "glGetUniformfv");
  load(c.uniform_matrix, "glUniformMatrix4fv");
  load(c.use_program, "glUseProgram");
  return c;
}

// The plain program, linked with the attribute places of the renderer's program it was made
// beside (the renderer points its vertices' attributes at those places).
struct State {
  // Set before loading, so a failed load is not repeated on every callback; release leaves it and
  // the loaded entry points in place.
  bool tried = false;
  Calls gl;
  GLuint program = 0;
  GLint proj = -1;
  // The renderer's program last seen, its projection's place, and its attributes' places.
  GLuint renderer = 0;
  GLint renderer_proj = -1;
  // In the order of ATTRIBUTES, with -1 for an attribute the renderer's program does not have.
  // While a plain program exists, these are the places it was linked with.
  std::array<GLint, 3> places{-1, -1, -1};
};
State state;

constexpr std::array<const char*, 3> ATTRIBUTES{"Position", "UV", "Color"};

// Returns 0 on failure with the shader object already deleted, so the caller only has to delete
// results that are not 0.
GLuint compiled(GLenum kind, const char* source) {
  const GLuint shader = state.gl.create_shader(kind);
  state.gl.shader_source(shader, 1, &source, nullptr);
  state.gl.compile_shader(shader);
  GLint ok = GL_FALSE;
  state.gl.shader_iv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    state.gl.delete_shader(shader);
    return 0;
  }
  return shader;
}

void drop_program() {
  if (state.program != 0) state.gl.delete_program(state.program);
  state.program = 0;
  state.proj = -1;
}

// Links the plain program with the attribute places of `renderer`'s; false when it cannot be.
bool link_beside(GLuint renderer) {
  drop_program();
  std::array<GLint, 3> places{};
  for (std::size_t i = 0; i < ATTRIBUTES.size(); ++i)
    places[i] = state.gl.attrib_location(renderer, ATTRIBUTES[i]);
  const GLint renderer_proj = state.gl.uniform_location(renderer, "ProjMtx");
  // Tried once for each renderer's program.
  state.renderer = renderer;
  state.renderer_proj = renderer_proj;
  state.places = places;
  // UV may be missing, since the plain shaders never read it; position, colour and projection are
  // required.
  if (places[0] < 0 || places[2] < 0 || renderer_proj < 0) {
    base::log::warn(PLAIN_SHADER_TARGET,
                    "no plain program: the renderer's program is not the one expected");
    return false;
  }
  const GLuint vs = compiled(GL_VERTEX_SHADER, VERTEX);
  const GLuint fs = compiled(GL_FRAGMENT_SHADER, FRAGMENT);
  bool ok = vs != 0 && fs != 0;
  if (ok) {
    const GLuint program = state.gl.create_program();
    state.gl.attach_shader(program, vs);
    state.gl.attach_shader(program, fs);
    // Bound places take effect only at linking, so this has to come before link_program. With
    // Color at 2 in the renderer, the plain program also reads colour from 2, and the vertex setup
    // already made stays valid.
    for (std::size_t i = 0; i < ATTRIBUTES.size(); ++i)
      if (places[i] >= 0)
        state.gl.bind_attrib(program, static_cast<GLuint>(places[i]), ATTRIBUTES[i]);
    state.gl.link_program(program);
    GLint linked = GL_FALSE;
    state.gl.program_iv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
      state.program = program;
      state.proj = state.gl.uniform_location(program, "ProjMtx");
    } else {
      state.gl.delete_program(program);
    }
    // A program that linked but has no projection place counts as a failure too, and is dropped
    // below.
    ok = state.program != 0 && state.proj >= 0;
  }
  // Deleting a shader still attached to a program only marks it; GL frees it once that program is
  // deleted, so the linked program keeps working.
  if (vs != 0) state.gl.delete_shader(vs);
  if (fs != 0) state.gl.delete_shader(fs);
  if (!ok) {
    drop_program();
    base::log::warn(PLAIN_SHADER_TARGET, "no plain program: triangles are drawn with the atlas");
  }
  return ok;
}

// Whether `renderer` (another window's renderer) puts its attributes where the plain program
// takes them: it is then drawn beside with the same program.
bool same_places(GLuint renderer) {
  if (state.program == 0) return false;
  // All three places must match, a missing one included. With 0, 1, 2 kept, a renderer that has UV
  // at 2 and Color at 1 fails at the second attribute.
  for (std::size_t i = 0; i < ATTRIBUTES.size(); ++i)
    if (state.gl.attrib_location(renderer, ATTRIBUTES[i]) != state.places[i]) return false;
  const GLint proj = state.gl.uniform_location(renderer, "ProjMtx");
  if (proj < 0) return false;
  // Only the renderer and its projection's place change; the plain program and its attribute
  // places stay as they are.
  state.renderer = renderer;
  state.renderer_proj = proj;
  return true;
}

// Draws the commands after it with the plain program, blended or not; as they were when it cannot.
void switch_to(bool blended) {
  if (!state.tried) {
    state.tried = true;
    state.gl = load_calls();
  }
  // Each early return comes before the blend state is touched, so a failed switch leaves both
  // program and blending alone.
  if (!state.gl.ok()) return;
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  const auto renderer = static_cast<GLuint>(current);
  if (renderer == 0) return;
  // When the plain program is already in use, from an earlier callback, it still holds its
  // projection and only blending may need to change.
  if (renderer != state.program) {
    // Cheapest test first: the renderer last seen, then one with equal places, and only then a new
    // link.
    if (renderer != state.renderer && !same_places(renderer) && !link_beside(renderer)) return;
    if (state.program == 0) return;
    std::array<float, 16> proj{};
    // Uniform values belong to each program, so the projection is read from the renderer's. The
    // plain program must be in use before the write, because glUniformMatrix4fv acts on the
    // current program.
    state.gl.uniform_fv(renderer, state.renderer_proj, proj.data());
    state.gl.use_program(state.program);
    state.gl.uniform_matrix(state.proj, 1, GL_FALSE, proj.data());
  }
  if (blended) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

}  // namespace

void begin(const ImDrawList* /*list*/, const ImDrawCmd* /*cmd*/) { switch_to(false); }

void begin_blended(const ImDrawList* /*list*/, const ImDrawCmd* /*cmd*/) { switch_to(true); }

// False until a callback has linked a program, and again after a failed link or a release.
bool usable() { return state.program != 0; }

void release() {
  if (state.gl.ok()) drop_program();
  // Forgetting the renderer makes the next callback link afresh, even if the same program number
  // turns up.
  state.renderer = 0;
}

}  // namespace tavro::ui::toolkit::plain_shader

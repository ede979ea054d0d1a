// Triangles drawn in their vertices' own colour, without the atlas and without blending.
//
// The toolkit draws every triangle with one program: the vertex's colour times the atlas at the
// triangle's texture coordinates, blended over what is there. A plain opaque shape (a panel's
// background, a button's fill) samples the atlas's white pixel and blends at full alpha: both
// leave its colour as it is, and both cost a software renderer a texture fetch and a read of the
// framebuffer for each of its pixels. These draw callbacks switch the commands after them to a
// program that writes the colour alone, unblended, and back.
#pragma once

struct ImDrawList;
struct ImDrawCmd;

namespace tavro::ui::toolkit::plain_shader {

// The callbacks that draw the commands after them in their colour alone (ImDrawList::AddCallback's
// kind): unblended (`begin`: for opaque triangles) or blended. Their program is made on first use,
// beside the renderer's own; where it cannot be made, the commands are drawn as before. The
// renderer's own state comes back with ImDrawCallback_ResetRenderState.
void begin(const ImDrawList* list, const ImDrawCmd* cmd);
void begin_blended(const ImDrawList* list, const ImDrawCmd* cmd);

// Whether `begin` has a program to draw with (false before its first use, and where the driver
// refused it).
bool usable();

// Frees the program; before the renderer's context goes.
void release();

}  // namespace tavro::ui::toolkit::plain_shader

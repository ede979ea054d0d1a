#pragma once
// tests/support/draw_list_bytes.h: what a window's draw list holds, for tests that compare two
// frames' drawing byte for byte: its corners' bytes, its indices and its commands.
#include <imgui.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavro::testing {

struct ListBytes {
  std::vector<unsigned char> vertices;
  std::vector<ImDrawIdx> indices;
  std::vector<std::string> commands;  // clip, texture, first corner, first index, index count
  bool operator==(const ListBytes&) const = default;
};

inline ListBytes bytes_of(const ImDrawList* l) {
  ListBytes b;
  const auto* v = reinterpret_cast<const unsigned char*>(l->VtxBuffer.Data);
  b.vertices.assign(v, v + sizeof(ImDrawVert) * static_cast<std::size_t>(l->VtxBuffer.Size));
  b.indices.assign(l->IdxBuffer.Data, l->IdxBuffer.Data + l->IdxBuffer.Size);
  for (const auto& c : l->CmdBuffer) {
    b.commands.push_back(std::to_string(c.ClipRect.x) + "," + std::to_string(c.ClipRect.y) + "," +
                         std::to_string(c.ClipRect.z) + "," + std::to_string(c.ClipRect.w) + " " +
                         std::to_string(reinterpret_cast<std::uintptr_t>(c.TextureId)) + " " +
                         std::to_string(c.VtxOffset) + " " + std::to_string(c.IdxOffset) + " " +
                         std::to_string(c.ElemCount));
  }
  return b;
}

// Every draw list of the frame just drawn.
inline std::vector<ListBytes> frame_bytes() {
  std::vector<ListBytes> out;
  const ImDrawData* data = ImGui::GetDrawData();
  if (data == nullptr) return out;
  for (int i = 0; i < data->CmdListsCount; ++i) out.push_back(bytes_of(data->CmdLists[i]));
  return out;
}

}  // namespace tavro::testing

// The start-up floor: a bare Dear ImGui + SDL2 + OpenGL program (a window, the toolkit's own
// font, one frame with a window and a line of text), measured beside the real program. It prints
// the real program's "event loop started" line with `since_start_ms` (from the start of main to
// the first frame on the screen, after its buffer swap; `drawn_ms` before it is rendered;
// `clock_ms` the monotonic clock then, for a starter that times it from its own start),
// `rss_kb` and `hwm_kb` (the resident size then and its peak) and `vertices` (what that frame
// drew), then draws on request until it is ended (SIGTERM, or the window closed).
#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
long status_kb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
  }
  return 0;
}

double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  const auto started = std::chrono::steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Error: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 820,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    std::fprintf(stderr, "Error: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  SDL_GL_MakeCurrent(window, gl);
  SDL_GL_SetSwapInterval(0);
  ImGui::CreateContext();
  ImGui_ImplSDL2_InitForOpenGL(window, gl);
  ImGui_ImplOpenGL3_Init("#version 130");
  bool first = true;
  bool done = false;
  while (!done) {
    SDL_Event e;
    bool got = first ? SDL_PollEvent(&e) != 0 : SDL_WaitEventTimeout(&e, 1000) != 0;
    while (got) {
      ImGui_ImplSDL2_ProcessEvent(&e);
      if (e.type == SDL_QUIT) done = true;
      got = SDL_PollEvent(&e) != 0;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // A window the toolkit sizes itself is hidden in its first frame while it is measured: the
    // first frame would show the clear colour alone, before the driver has compiled anything to
    // draw a window with. Its size is set, so the first frame shows it as a program's does.
    ImGui::SetNextWindowSize(ImVec2(320.0F, 80.0F), ImGuiCond_Always);
    ImGui::Begin("Tavro.AI");
    ImGui::TextUnformatted("The start-up floor");
    ImGui::End();
    const double drawn_ms = ms_since(started);
    ImGui::Render();
    glClearColor(0.1F, 0.1F, 0.1F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window);
    if (first) {
      first = false;
      std::printf(
          "event loop started since_start_ms=%.1f clock_ms=%.3f drawn_ms=%.1f rss_kb=%ld "
          "hwm_kb=%ld vertices=%d\n",
          ms_since(started),
          std::chrono::duration<double, std::milli>(
              std::chrono::steady_clock::now().time_since_epoch())
              .count(),
          drawn_ms, status_kb("VmRSS:"), status_kb("VmHWM:"), ImGui::GetDrawData()->TotalVtxCount);
      std::fflush(stdout);
    }
  }
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Dear ImGui behind the debug interface.
#include "engine/sdl/SdlDebugGui.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/sdl/SdlWindow.h"

namespace engine {

namespace {
// The font atlas as an SDL texture; ImGui refers to it by its texture id.
SDL_Texture* MakeFontTexture(SDL_Renderer* renderer) {
  // Draws Dear ImGui areas and widgets with the window's SDL renderer. NewFrame only resets the
  // bookkeeping; the first Begin of a frame opens the ImGui frame, creating the context if it is
  // the very first. EndFrame closes what is still open and produces the draw data, which Render
  // then passes to SDL as textured triangles. A frame without any area therefore costs almost
  // nothing and leaves Render nothing to draw.
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, 4 * w);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // ImGui hands this id back in its draw commands, where DrawLists casts it to the texture again.
  io.Fonts->SetTexID(static_cast<ImTextureID>(t));
  return t;
}

void DrawLists(SDL_Renderer* renderer, const ImDrawData& data) {
  SDL_Rect oldClip;
  // The renderer is shared with the rest of the window's drawing, so its clip state is saved here
  // and put back at the end.
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_RenderGetClipRect(renderer, &oldClip);
  const ImVec2 origin = data.DisplayPos;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    const ImDrawVert* vertices = list.VtxBuffer.Data;
    const ImDrawIdx* indices = list.IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // ImDrawCallback_ResetRenderState is a marker value rather than a real function and must
        // not be called.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      // ImGui gives a clip as two corners, SDL wants a corner and a size: (10, 20, 110, 70) with
      // origin (0, 0) becomes x 10, y 20, 100 wide and 50 high.
      const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - origin.x), static_cast<int>(cmd.ClipRect.y - origin.y),
                          static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                          static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      // Indices count from the command's vertex offset, so the pointer moves forward by it and the
      // count covers the vertices left in the list.
      const ImDrawVert* v = vertices + cmd.VtxOffset;
      const int count = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
      // ImGui's packed colour is R, G, B, A in memory, which is SDL_Color's layout.
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), &v->pos.x, sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(&v->col), sizeof(ImDrawVert), &v->uv.x,
                            sizeof(ImDrawVert), count, indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                            sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer, clipped ? &oldClip : nullptr);
}
}  // namespace

SdlDebugGui::SdlDebugGui(SdlWindow& window) : window_(window) {
  events_ = window_.events().Subscribe([this](const SDL_Event& e) {
    // Events can arrive before the first area is drawn, when there is no ImGui context to receive
    // them.
    if (started_) ImGui_ImplSDL2_ProcessEvent(&e);
  });
}

SdlDebugGui::~SdlDebugGui() {
  // The handler calls into ImGui, so its subscription is dropped before the context is destroyed.
  events_.Reset();
  if (!started_) return;
  if (inFrame_) ImGui::EndFrame();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  // The texture belongs to the window's renderer, which must still exist at this point.
  if (font_) SDL_DestroyTexture(font_);
}

void SdlDebugGui::Start() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the overlay's layout is code; nothing to remember between runs
  ImGui::StyleColorsDark();
  // Sets up only the platform side, meaning input and timing; the drawing is done by DrawLists.
  ImGui_ImplSDL2_InitForSDLRenderer(window_.window());
  font_ = MakeFontTexture(window_.renderer());
  started_ = true;
}

// The first test also protects the second, as there is no ImGui context until an area has been
// drawn. Once a frame ends without areas, the pointer is free again.
bool SdlDebugGui::WantsPointer() const { return hasDrawData_ && ImGui::GetIO().WantCaptureMouse; }

void SdlDebugGui::NewFrame() {
  frameOpen_ = true;
  // Areas and widgets are numbered afresh each frame, so the same sequence of calls gets the same
  // ImGui ids.
  open_ = areas_ = widgets_ = 0;
}

void SdlDebugGui::BeginImGuiFrame() {
  if (!started_) Start();
  ImGui_ImplSDL2_NewFrame();
  // The platform back end measured the window; the renderer draws in logical pixels instead.
  ImGuiIO& io = ImGui::GetIO();
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(window_.renderer(), &lw, &lh);
  if (lw > 0 && lh > 0) {
    // These overrides must come after the platform's NewFrame, which sets its own values, and
    // before ImGui::NewFrame, which uses them. With a 640x360 logical size in a 1280x720 window, a
    // mouse at (800, 400) is passed on as (400, 200).
    io.DisplaySize = ImVec2(static_cast<float>(lw), static_cast<float>(lh));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(window_.renderer(), mx, my, &x, &y);
    io.MousePos = ImVec2(x, y);
  }
  ImGui::NewFrame();
  inFrame_ = true;
}

void SdlDebugGui::EndFrame() {
  if (!frameOpen_) return;
  frameOpen_ = false;
  // Cleared when no area was begun, so Render doesn't repeat the picture of an earlier frame.
  hasDrawData_ = inFrame_;
  if (!inFrame_) return;
  while (open_ > 0) End();  // an area left open would break ImGui's frame
  ImGui::Render();
  inFrame_ = false;
}

bool SdlDebugGui::Render() {
  if (!hasDrawData_) return false;
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data || !data->Valid || data->TotalVtxCount == 0) return false;
  DrawLists(window_.renderer(), *data);
  return true;
}

void SdlDebugGui::Begin(Rect area) {
  if (!frameOpen_) return;
  if (!inFrame_) BeginImGuiFrame();
  // ImGui knows a window by its name, so each area needs its own; the leading ## keeps the name
  // from being shown.
  const std::string name = "##debug area " + std::to_string(areas_++);
  ImGui::SetNextWindowPos(ImVec2(area.x, area.y));
  ImGui::SetNextWindowSize(ImVec2(area.width, area.height));
  ImGui::SetNextWindowBgAlpha(0.35f);
  ImGui::Begin(name.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoFocusOnAppearing);
  ++open_;
}

void SdlDebugGui::End() {
  // A surplus End is ignored, as ImGui asserts when its Begin and End calls don't match.
  if (!inFrame_ || open_ == 0) return;
  ImGui::End();
  --open_;
}

bool SdlDebugGui::Button(std::string_view label) {
  if (!inFrame_ || open_ == 0) return false;
  // The running number keeps two buttons with the same label apart. A click spans several frames,
  // so the widgets before a button should stay the same between press and release.
  ImGui::PushID(widgets_++);
  const bool clicked = ImGui::Button(std::string(label).c_str());
  ImGui::PopID();
  return clicked;
}

void SdlDebugGui::Label(std::string_view text) {
  if (!inFrame_ || open_ == 0) return;
  // Passing the end pointer means the text needs no terminating zero, and percent signs are
  // printed as they are.
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void SdlDebugGui::Box(std::string_view text, std::string_view image) {
  if (!inFrame_ || open_ == 0) return;
  // An image is shown as its name in brackets, in place of the text.
  const std::string shown = image.empty() ? std::string(text) : "[" + std::string(image) + "]";
  ImGui::PushID(widgets_++);
  // One line of text plus the padding above and below; the width of 0 below takes up what is left
  // of the area.
  const float height = ImGui::GetTextLineHeightWithSpacing() + ImGui::GetStyle().WindowPadding.y * 2;
  ImGui::BeginChild("box", ImVec2(0, height), true);
  ImGui::TextUnformatted(shown.c_str());
  ImGui::EndChild();
  ImGui::PopID();
}

}  // namespace engine

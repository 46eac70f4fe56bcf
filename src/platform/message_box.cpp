/*
 * Draws the whole message box into a surface first, then opens a window of the same size and
 * copies the surface into it until an event closes it. Wrap splits the message, DrawBox lays out
 * lines and button, and the Box it returns carries the button's rectangle to Closes. Picture and
 * window share one scale, so clicks are tested without conversion.
 */
#include "platform/message_box.hpp"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "basic/qbcolor.hpp"
#include "state/surface.hpp"
#include "draw/text_renderer.hpp"

namespace astrel {
namespace {

constexpr int kTextWidth = 560;
constexpr int kMargin = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kFontPixels = 13;

// Lines of at most kTextWidth pixels: broken after the last blank or '/'
// that fits, or, in a word longer than a line, where the line is full.
std::vector<std::string> Wrap(TextRenderer& text, const std::string& message) {
  std::vector<std::string> lines;
  std::string rest = message;
  while (!rest.empty()) {
    std::size_t fits = 0;
    while (fits < rest.size() && text.Width(kFontPixels, false, rest.substr(0, fits + 1)) <= kTextWidth) ++fits;
    if (fits >= rest.size()) {
      lines.push_back(rest);
      break;
    }
    // The search starts at the last byte that fits and goes backwards; the test for 0 keeps the
    // unsigned index from wrapping round. With "ab cdef" and fits at 5, the blank at 2 is found,
    // so the line is "ab " and "cdef" remains.
    std::size_t cut = rest.find_last_of(" /", fits > 0 ? fits - 1 : 0);
    // At least one byte is taken even when none fits, so rest shrinks on each pass and the loop
    // ends.
    if (cut == std::string::npos || cut == 0) cut = std::max<std::size_t>(fits, 1);
    else ++cut;
    lines.push_back(rest.substr(0, cut));
    rest.erase(0, cut);
    while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  }
  return lines;
}

struct Box {
  Surface Picture;
  SDL_Rect Button{};
};

Box DrawBox(TextRenderer& text, const std::string& message) {
  const std::vector<std::string> lines = Wrap(text, message);
  const int lineHeight = text.LineHeight(kFontPixels, false);
  const int width = kTextWidth + 2 * kMargin;
  // Margins go above the text, between text and button, and below the button: three lines of 15
  // pixels give 16 + 45 + 16 + 24 + 16 = 117, and the button starts at 77.
  const int height = kMargin + static_cast<int>(lines.size()) * lineHeight + kMargin + kButtonHeight + kMargin;
  Box box;
  box.Picture = Surface(width, height, kFontPixels);
  std::fill(box.Picture.Pixels.begin(), box.Picture.Pixels.end(), QBColor(7));
  int y = kMargin;
  for (const std::string& line : lines) {
    text.Draw(box.Picture, kMargin, y, line, QBColor(0));
    y += lineHeight;
  }
  box.Button = {(width - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
  for (int by = box.Button.y; by < box.Button.y + box.Button.h; ++by) {
    for (int bx = box.Button.x; bx < box.Button.x + box.Button.w; ++bx) {
      const bool edge = by == box.Button.y || bx == box.Button.x || by == box.Button.y + box.Button.h - 1 ||
                        bx == box.Button.x + box.Button.w - 1;
      box.Picture.Set(bx, by, edge ? QBColor(0) : QBColor(15));
    }
  }
  const int okWidth = text.Width(kFontPixels, true, "OK");
  box.Picture.Bold = true;
  text.Draw(box.Picture, box.Button.x + (kButtonWidth - okWidth) / 2,
            box.Button.y + (kButtonHeight - text.LineHeight(kFontPixels, true)) / 2, "OK", QBColor(0));
  return box;
}

void Show(SDL_Window* window, const Surface& picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!target) return;
  // This surface borrows the picture's pixels instead of copying them, so the picture must outlive
  // it; the blit only reads them, which is why const can be cast away.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(picture.Pixels.data()), picture.Width, picture.Height, 32, picture.Width * 4,
      SDL_PIXELFORMAT_RGB888);
  if (!source) return;
  SDL_BlitSurface(source, nullptr, target, nullptr);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window);
}

bool Closes(const SDL_Event& e, const SDL_Rect& button) {
  switch (e.type) {
    case SDL_QUIT:
      return true;
    case SDL_WINDOWEVENT:
      return e.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }
    case SDL_MOUSEBUTTONUP: {
      const SDL_Point at{e.button.x, e.button.y};
      return e.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&at, &button);
    }
    default:
      return false;
  }
}

}  // namespace

bool ShowOwnMessageBox(const std::string& title, const std::string& message) {
  try {
    std::shared_ptr<TextRenderer> text = CreateTextRenderer();
    const Box box = DrawBox(*text, message);
    // The picture is finished before this call, so a font failure throws while there is no window
    // to destroy.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          box.Picture.Width, box.Picture.Height, SDL_WINDOW_SHOWN);
    if (!window) return false;
    Show(window, box.Picture);
    SDL_Event e;
    // SDL_WaitEvent returns 0 on an error, which ends the wait too; the box then still counts as
    // shown.
    while (SDL_WaitEvent(&e)) {
      if (Closes(e, box.Button)) break;
      // A window event can mean that the contents were lost or the surface replaced, so the
      // picture is copied again.
      if (e.type == SDL_WINDOWEVENT) Show(window, box.Picture);
    }
    SDL_DestroyWindow(window);
    return true;
  } catch (const std::exception&) {
    return false;  // no font: standard error has the message
  }
}

}  // namespace astrel

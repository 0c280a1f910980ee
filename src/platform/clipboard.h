#pragma once

// The system clipboard. Text is gradebook text (code page 1252 bytes, lines ending in CR LF).
//
//   clipboard.Clear();
//   clipboard.SetText("Career Codes\tCount\tPercentage\r\n\r\n");
//   std::string pasted = clipboard.GetText();  // "" when the clipboard holds no text

#include <string>

#include "platform/surface.h"

namespace velmar {

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Empties the clipboard of every format.
  virtual void Clear() = 0;
  // Puts plain text on the clipboard, as it is.
  virtual void SetText(const std::string& text) = 0;
  // The clipboard's plain text, lines ending in CR LF (a text with bare LF ends gets CR LF);
  // "" when there is none.
  virtual std::string GetText() = 0;
  // Puts a picture on the clipboard.
  virtual void SetPicture(const Picture& picture) = 0;
};

}  // namespace velmar

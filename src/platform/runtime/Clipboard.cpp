/*
 * Hands text to SDL, up to its first null character.
 */
#include "platform/runtime/Clipboard.h"

#include <SDL.h>

namespace runtime {

void copyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace runtime

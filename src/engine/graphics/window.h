/// The window and the screenshot: the only two things that open a display or a GL context.
#pragma once

#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/graphics_facts.h"

namespace Engine::Window {

/// Opens a window of the screen's size. From then on every frame takes its input from it and is drawn into it;
/// minimising it pauses the application and closing it quits. Throws when there is no display or no OpenGL ES 2.
void open(const std::string& title);
/// Releases the window, or the hidden context of a capture. Harmless when there is neither;
/// `World::shutdown` does it too.
void close();
bool isOpen();
/// Those of the device that the last window or capture of this game opened; the defaults until one has.
const GraphicsFacts& graphicsFacts();

/// Hands an address, such as "https://…" or "market://…", to the system. Throws for anything else, a file included.
void openInBrowser(const std::string& address);
/// Only while the window is open.
void copyToClipboard(const std::string& text);

/// Draws the world as it stands now. Without a window this opens a context that needs no display.
Bitmap capture();
/// Writes `capture()` as a PNG.
void saveScreenshot(const std::string& file);

}  // namespace Engine::Window

#pragma once
// What a window manager sends when the user clicks a window's close box:
// the WM_DELETE_WINDOW message of the window protocols, from a connection
// of its own to display. False when it could not be sent.
#include <string>

bool request_window_close(const std::string& display, const std::string& window_id);

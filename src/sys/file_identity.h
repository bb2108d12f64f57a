#pragma once
// Whether two names lead to one file.

// True when both names lead to one existing file on disk, however written
// (links included).
bool same_file(const char* first, const char* second);

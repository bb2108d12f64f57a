#pragma once
// The converter's messages on standard error and its exit statuses.

// Exit statuses: the highest that applies is returned.
constexpr int exit_clean = 0;      // converted, or checked and nothing found
constexpr int exit_found = 1;      // --check found something
constexpr int exit_usage = 2;      // the command line is wrong
constexpr int exit_io = 3;         // an input not read, an output not written, no memory to convert
constexpr int exit_malformed = 4;  // an input that is none of the formats or breaks its grammar

// "tarnwick-convert: " and the message, on standard error.
void convert_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A usage error: the message and the line that points at --help.
void usage_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The name of an input in messages: "-" for standard input.
const char* input_name(const char* name);

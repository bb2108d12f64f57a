#pragma once
// The three standard descriptors, made safe before the program opens any
// file of its own.

// Opens each of standard input, output and error that the program was
// started without on /dev/null. Otherwise the first file the program opens
// would take its number: an output file on descriptor 1 would receive the
// console's text, a source file on descriptor 0 would be read as answers.
void open_missing_standard_streams();

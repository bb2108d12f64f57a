#pragma once
// Registers the linked drivers and font (ending the program with exit
// status 1 if one fails) and starts graphics with the program-wide driver
// and mode, detected at the first start and reused after.
void start_graphics();

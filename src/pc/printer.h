#pragma once
// The PC printer: the device "prn" and the BIOS print-screen service.
// What is written to the device, then the picture that the print-screen
// service takes of the screen, make one print job on one page. The job goes
// to the system's printing (lp) when a printer is set up, otherwise it is
// saved as a new file in the working directory whose name is reported on
// standard error.
#include <cstdio>

// Opens the printer device for writing in text mode. Returns nullptr when
// the device cannot be opened (no printer and no writable working
// directory).
std::FILE* printer_open();

// Closes the printer device; its text becomes the header of the next job.
void printer_close(std::FILE* device);

// The print-screen service (interrupt 5): prints the screen's picture under
// the header written since the last job, and finishes the job.
void print_screen();

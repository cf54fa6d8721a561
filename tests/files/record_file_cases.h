// Records shared by record_file and record_file_fstream: both write the typed records to
// afile.txt and read them back line by line; only their prompt line differs.
#pragma once

#include <ostream>
#include <string>

namespace record_file {

struct Case {
    const char* name;
    std::string input;
    std::string file; // afile.txt left behind, also printed line by line
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case kCases[] = {
    {"TwoRecords", "ime1 prezime1 1990\nime2 prezime2 -5\nx 0 0\n",
     "ime1 prezime1 1990\n"
     "ime2 prezime2 -5\n"},
    {"FirstRecordEnds", "Ana 0 1990\nIvo Ivic 1985\n", ""},
    // only a surname of exactly 0 ends; the year of that record is never used
    {"OnlySurnameZeroEnds", "0 Horvat 1990\nAna 00 2000\nIvo O 1\nx 0 y\n",
     "0 Horvat 1990\n"
     "Ana 00 2000\n"
     "Ivo O 1\n"},
    {"YearAsTheStreamPrintsIt", "Ana Horvat 0099\nIvo Ivic +99\nMara Maric -0042\nx 0 0\n",
     "Ana Horvat 99\n"
     "Ivo Ivic 99\n"
     "Mara Maric -42\n"},
    {"IntLimits", "Ana Horvat 2147483647\nIvo Ivic -2147483648\nx 0 0\n",
     "Ana Horvat 2147483647\n"
     "Ivo Ivic -2147483648\n"},
    {"AnyWhitespaceBetweenTokens", "Ana\nHorvat\n\n1990 Ivo   Ivic\t1985\nkraj 0",
     "Ana Horvat 1990\n"
     "Ivo Ivic 1985\n"},
    {"LastYearWithoutLineBreak", "Ana Horvat 1990", "Ana Horvat 1990\n"},
    {"EndsWithoutSentinel", "Ana Horvat 1990\nIvo Ivic", "Ana Horvat 1990\n"},
    // a year that does not read ends the input; that record is not written
    {"YearNotANumber", "Ana Horvat 1990\nIvo Ivic godina\nMara Maric 1970\nx 0 0\n",
     "Ana Horvat 1990\n"},
    {"YearBeyondInt", "Ana Horvat 1990\nIvo Ivic 99999999999\nx 0 0\n", "Ana Horvat 1990\n"},
    {"NoInput", "", ""},
};

// Runs over an earlier afile.txt: it is emptied at open, so only this run's records remain.
struct Earlier {
    const char* name;
    std::string before; // afile.txt before the run
    std::string input;
    std::string file; // afile.txt left behind, also printed line by line
};

inline void PrintTo(const Earlier& e, std::ostream* os) {
    *os << e.name;
}

const Earlier kEarlier[] = {
    {"LongerEarlierFileIsEmptied", "Stari Zapis 1900\nJos Jedan 1901\nI Treci 1902\n",
     "Ana Horvat 1990\nx 0 0\n", "Ana Horvat 1990\n"},
    {"EmptyRunLeavesZeroBytes", "Stari Zapis 1900\n", "x 0 0\n", ""},
};

} // namespace record_file

#include "console_run.h"

namespace {

const console::Dialogue kCases[] = {
    // forwards, then backwards while erasing
    {"ThreeRecords", "Ana A 1990\nIvo B 1985\nIva C 2001\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ana A 1990\n"
     "Ivo B 1985\n"
     "Iva C 2001\n"
     "Iva C 2001\n"
     "Ivo B 1985\n"
     "Ana A 1990\n"},
    {"TwoRecords", "a A 1 b B 2 x 0 0",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2\n"
     "b B 2\n"
     "a A 1\n"},
    {"OneRecord", "Ana Horvat 0990\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ana Horvat 990\n"
     "Ana Horvat 990\n"},
    {"NoRecord", "x 0 0\nAna Horvat 1990\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
    // kept in the order typed, not sorted; a first name "0" is an ordinary record
    {"TypedOrderAndZeroFirstName", "a Zz -3\n0 Aa 0\nc Mm 7\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a Zz -3\n"
     "0 Aa 0\n"
     "c Mm 7\n"
     "c Mm 7\n"
     "0 Aa 0\n"
     "a Zz -3\n"},
    // a failed read ends the input: the record it was in is not kept
    {"YearNotANumber", "a A 1\nb B x\nc C 3\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "a A 1\n"},
    {"InputEndsAfterWholeRecords", "a A 1\nb B 2\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2\n"
     "b B 2\n"
     "a A 1\n"},
    {"InputEndsInsideRecord", "a A 1\nb B 2\nc",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2\n"
     "b B 2\n"
     "a A 1\n"},
    {"InputEndsInsideSentinel", "a A 1\nx 0",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "a A 1\n"},
    {"NoInput", "", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
};

class MemberListErase : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(MemberListErase, ListsForwardsThenBackwards) {
    EXPECT_EQ(console::output("member_list_erase", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MemberListErase, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace

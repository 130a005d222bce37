#pragma once
// Records the rules take, for the replay's and the record screen's tests.
#include <string>

namespace morris {

// Nine stones each and no mill; Blue (me, colour 1) began and is to move:
// "11212112122.2.221.1.12..".
inline const std::string kNinePlacementsEach =
    "m-p-0,o-p-2,m-p-1,o-p-4,m-p-3,o-p-7,m-p-5,o-p-9,m-p-6,o-p-10,m-p-8,o-p-12,m-p-16,o-p-14,"
    "m-p-18,o-p-15,m-p-20,o-p-21";

}  // namespace morris

/*
 * Chooses the Russian noun form from the last two digits of the count and puts the count before
 * it.
 */
#include "record_text/russian_plural.h"

namespace tovrin {

std::string CountedNoun(long long count, const std::string& one, const std::string& few, const std::string& many)
{
    // Negative counts are folded by their remainder: -21 gives 21, so the form is one.
    const long long n = count < 0 ? -(count % 100) : count % 100;
    const std::string& noun = (n >= 11 && n <= 14) ? many
        : n % 10 == 1                              ? one
        : (n % 10 >= 2 && n % 10 <= 4)             ? few
                                                   : many;
    return std::to_string(count) + " " + noun;
}

}  // namespace tovrin

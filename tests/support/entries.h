// The entries of the figure catalogue that a test goes through, whatever their family, so that a
// new entry is checked without being listed again.
#pragma once

#include "figures/catalogue.h"

#include <functional>
#include <vector>

namespace kalimo::testing {

// The entries that read their rows by the rule, plane figures first, each family in list order.
inline std::vector<std::reference_wrapper<const Figure>> entriesReadBy(Lecture lecture) {
    std::vector<std::reference_wrapper<const Figure>> entries;
    for (Famille famille : {Famille::Surfaces, Famille::Volumes}) {
        for (const Figure& figure : Catalogue(famille)) {
            if (figure.lecture == lecture) {
                entries.push_back(std::cref(figure));
            }
        }
    }
    return entries;
}

} // namespace kalimo::testing

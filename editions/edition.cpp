/*
 * Maps an edition id to its built edition; English also serves for any value outside the
 * enumeration.
 */
#include "edition.h"

const Edition& edition(EditionId id)
{
    switch (id) {
    case EditionId::French:
        return frenchEdition();
    case EditionId::Dutch:
        return dutchEdition();
    case EditionId::English:
        break;
    }
    return englishEdition();
}

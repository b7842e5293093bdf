// The presenter of each variant, found by the match's variant (the registry's key that GameState, a
// journal and the record hold): the only place of the table that lists them. A new variant adds its
// presenter in a folder of its own beside this file and one line in VariantPresenters.cpp.
#pragma once

#include "variants/VariantPresenter.h"

#include "variants/GameVariant.h"

const TVariantPresenter& PresenterOf(quorvane::GameVariant id);

#include "variants/VariantPresenters.h"

#include "variants/coinche/CoinchePresenter.h"
#include "variants/individual/IndividualPresenter.h"
#include "variants/teams/TeamPresenter.h"

#include <array>

const TVariantPresenter& PresenterOf(quorvane::GameVariant id) {
    static const TIndividualPresenter individual;
    static const TTeamPresenter teams;
    static const TCoinchePresenter coinche;
    static const std::array<const TVariantPresenter*, 3> presenters{&individual, &teams, &coinche};
    for (const TVariantPresenter* presenter : presenters)
        if (presenter->Facts().Id() == id) return *presenter;
    return individual; // every variant of the registry has its presenter above
}

/*
 * Builds the four lesson deals as constant data, each a variant, a fixed DrawOrder and the steps
 * shown on it. They are kept in teaching order: TricksDeal, PartnerDeal, BiddingDeal, CoincheDeal.
 * The deals are made on the first call to LessonDeals and kept for the rest of the program. A
 * step's Value depends on its action: a card's deal code for PlayCard, a suit for NameSuit, a
 * CallCode for Call, and 0 for Read, Take, Pass and PlayFreely.
 */
#include "lesson/LessonScript.h"

#include "Cards.h"
#include "Words.h"

namespace quorvane {

namespace {

using enum LessonAction;
using enum LessonSpot;

// The cards the steps ask for, by deal code: from its suit's ace, the A K Q J 10 9 8 7 follow.
constexpr int AceOfCarreau = AceOf(Carreau);
// The seven is the eighth card from the ace, so it sits at ace + 7. Example: with AceOf(Coeur)
// equal to c, the Coeur king is c + 1, the ten c + 4 and the seven c + 7.
constexpr int SevenOfCoeur = AceOf(Coeur) + 7;
// The eight is seventh from the ace: ace + 6. It is the card the human must follow with when CESAR
// leads Pique in TricksDeal.
constexpr int EightOfPique = AceOf(Pique) + 6;
// The nine is sixth from the ace: ace + 5. It is the trump the human plays over PANISSE's ten in
// TricksDeal's fourth trick.
constexpr int NineOfTrefle = AceOf(Trefle) + 5;
// Seven at ace + 7 again, here in Pique: the first card PartnerDeal asks the human to play.
constexpr int SevenOfPique = AceOf(Pique) + 7;
// Seven at ace + 7 in Carreau: the card PartnerDeal asks for when the human may keep his trumps
// instead of cutting his partner's trick.
constexpr int SevenOfCarreau = AceOf(Carreau) + 7;

// Tricks, following suit, trumping and going above. The human takes the turned Trefle 9, wins the
// first trick with his Carreau ace and loses the second to CESAR's Coeur ace; CESAR then leads the
// Pique ace (the human must follow) and the Coeur 10, which PANISSE trumps and the human, out of
// Coeur, must trump above with his Trefle 9.
LessonDeal TricksDeal() {
    // Fourteen steps. A Take on the turned card comes first, as LessonDeal asks of its first step.
    // Then four PlayCard steps name the cards of the first four tricks, each followed by Read
    // steps pointing at the result. The second Read after the first trick points at the last-trick
    // button. PlayFreely then leaves the rest of the hand to the player, and two Read steps on the
    // Summary explain the scoring. The Read steps keep Value 0.
    return {
        GameVariant::Individual,
        {9,  8, 18, 23, 21, 32, 31, 19, 1,  17, 10, 11, 15, 5,  24, 27,
         16, 2, 4,  22, 6,  25, 26, 7,  12, 14, 13, 3,  20, 29, 28, 30},
        {
            {Take, TurnedCard, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Bienvenue ! En bas à gauche, encadrée, voici la carte retournée : le 9 de Trèfle. Elle "
                 "propose l'atout, la couleur qui bat toutes les autres pendant la donne ; qui l'accepte "
                 "est le preneur. Votre jeu est juste : le « Conseil » passerait. Pour apprendre les plis, "
                 "acceptez quand même : répondez « Oui ».")},
            {Read, Hand, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Voici vos huit cartes. Chacun à son tour pose une carte au centre : les quatre cartes "
                 "forment un pli.")},
            {PlayCard, Card, AceOfCarreau,
             QUORVANE_WORDS("Engine", "C'est à vous de commencer : jouez l'As de Carreau, encadré.")},
            {Read, Trick, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "La plus forte carte de la couleur demandée gagne le pli : votre As l'emporte, et vous "
                 "commencez le pli suivant. Hors atout, de la plus forte à la plus faible : As 11 points, "
                 "Dix 10, Roi 4, Dame 3, Valet 2, puis 9, 8 et 7 à 0.")},
            {Read, LastTrick, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Le bouton « Dernier pli », à droite, remontre le pli qui vient de finir : essayez-le, "
                 "puis « Continuer ».")},
            {PlayCard, Card, SevenOfCoeur,
             QUORVANE_WORDS("Engine", "Jouez maintenant le 7 de Cœur : une petite carte perd le pli.")},
            {Read, Trick, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "CESAR a posé l'As de Cœur : il gagne ce pli et commence le suivant. Regardez ce qu'il "
                 "joue.")},
            {PlayCard, Card, EightOfPique,
             QUORVANE_WORDS(
                 "Engine",
                 "CESAR demande du Pique : vous devez fournir, c'est-à-dire jouer du Pique. Essayez une "
                 "autre carte : elle sera refusée. Puis jouez le 8 de Pique.")},
            {Read, TurnedCard, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "L'atout est le Trèfle, la couleur de la carte que vous avez prise. À l'atout, l'ordre "
                 "change : le Valet (20 points) et le 9 (14) sont les plus forts, puis l'As, le 10, le Roi, "
                 "la Dame, le 8 et le 7.")},
            {PlayCard, Card, NineOfTrefle,
             QUORVANE_WORDS(
                 "Engine",
                 "CESAR demande du Cœur, vous n'en avez plus : vous devez couper avec un atout. PANISSE a "
                 "coupé avec le 10 : montez plus haut, avec le 9 de Trèfle.")},
            {Read, Trick, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Votre 9 d'atout bat le 10 d'atout de PANISSE : vous gagnez le pli. Sans atout plus fort, "
                 "vous auriez dû couper quand même.")},
            {PlayFreely, Hand, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Jouez la fin de la donne comme vous voulez : les cartes permises sont éclairées.")},
            {Read, Summary, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "La donne est finie : le tableau la résume, une ligne par joueur. « Plis » et « Points » "
                 "comptent ses plis ; « Der » : le dernier pli rapporte 10 points de plus à qui le gagne ; "
                 "puis ses annonces et sa belote.")},
            {Read, Summary, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "« Contrat » : le preneur doit faire plus de points que chacun des autres. Sinon il est "
                 "« dedans » : il ne marque rien et ses points vont au meilleur des autres. « Gain » dit ce "
                 "que la donne rapporte, « Total » le score.")},
        }};
}

// The partner of the team game: MARIUS wins with his Pique 10, then leads the Pique ace; the
// human, out of Pique, may keep his trumps while his partner holds the trick.
LessonDeal PartnerDeal() {
    // Seven steps in the Teams variant: a Take, then two PlayCard steps each followed by a Read on
    // the trick, then PlayFreely and one Read on the Summary. The second PlayCard asks for
    // SevenOfCarreau while MARIUS holds the trick with the Pique ace. That is the case the step's
    // text uses to show the human may discard instead of trumping.
    return {
        GameVariant::Teams,
        {24, 15, 16, 10, 13, 32, 31, 19, 18, 22, 3, 4, 11, 12, 27, 29,
         17, 1,  2,  5,  6,  9,  21, 25, 20, 23, 7, 8, 14, 26, 30, 28},
        {
            {Take, TurnedCard, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Nouvelle donne, en équipes : MARIUS, en face de vous, est votre partenaire. La carte "
                 "retournée est encore en bas à gauche. Le « Conseil » passerait, mais pour voir le jeu "
                 "à deux, acceptez-la : « Oui ».")},
            {PlayCard, Card, SevenOfPique, QUORVANE_WORDS("Engine", "Jouez le 7 de Pique.")},
            {Read, Trick, 0,
             QUORVANE_WORDS("Engine", "MARIUS gagne ce pli avec le 10 de Pique : il commence le suivant.")},
            {PlayCard, Card, SevenOfCarreau,
             QUORVANE_WORDS(
                 "Engine",
                 "MARIUS, votre partenaire, tient le pli avec l'As de Pique. Vous n'avez plus de Pique, "
                 "mais vous n'êtes pas obligé de couper : jouez le 7 de Carreau.")},
            {Read, Trick, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Le pli est à votre équipe : quand le partenaire est maître, on garde ses atouts pour plus "
                 "tard.")},
            {PlayFreely, Hand, 0, QUORVANE_WORDS("Engine", "Jouez la fin de la donne comme vous voulez.")},
            {Read, Summary, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "En équipes, le tableau résume la donne par équipe : les points des deux partenaires "
                 "s'additionnent, on gagne ou on perd ensemble.")},
        }};
}

// The bidding in two rounds, the rest of the deal, the declarations and the belote, the scoring of
// the hand and the match: nobody takes the turned Pique 7; the human names Coeur, with its ace,
// king, queen and jack (a cinquante and the belote).
LessonDeal BiddingDeal() {
    // Ten steps. The deal opens with Pass rather than Take, so the turned card goes round and a
    // NameSuit step follows, with Coeur as its Value and Spot None. Reads then point at the hand,
    // the declarations and the belote before PlayFreely. After the hand, four Reads cover the
    // summary twice, the match scores and the score-sheet button.
    return {
        GameVariant::Individual,
        {1,  2,  3,  6, 17, 4,  9,  5,  10, 18, 25, 7,  13, 26, 11, 21,
         12, 19, 27, 8, 14, 28, 15, 22, 16, 20, 29, 30, 31, 32, 23, 24},
        {
            {Pass, TurnedCard, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Retour au jeu chacun pour soi, sans partenaire. Les enchères : au premier tour, chacun "
                 "accepte ou non la couleur de la carte retournée, en bas à gauche : ici le Pique. Vous "
                 "avez peu de Pique : répondez « Non ».")},
            {NameSuit, None, Coeur,
             QUORVANE_WORDS(
                 "Engine",
                 "Personne n'a pris : au second tour, chacun peut choisir une autre couleur. Vous avez "
                 "beaucoup de Cœur : choisissez Cœur.")},
            {Read, Hand, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Vous êtes le preneur : vous recevez la carte retournée, et chacun reçoit le reste des "
                 "cartes jusqu'à huit.")},
            {Read, Declarations, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Vos annonces sont écrites ici : quatre cartes qui se suivent dans une couleur font un "
                 "cinquante. Seule la meilleure annonce de la table compte.")},
            {Read, Belote, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Le Roi et la Dame d'atout dans la même main font la belote : 20 points, annoncés quand "
                 "on les joue (« belote », « rebelote »).")},
            {PlayFreely, Hand, 0, QUORVANE_WORDS("Engine", "Jouez toute la donne comme vous voulez.")},
            {Read, Summary, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Chacun compte ses plis, le dernier pli rapporte 10 points (« Der ») et la meilleure "
                 "annonce compte aussi (« Annonces »). Le preneur doit faire plus de points que chacun "
                 "des autres.")},
            {Read, Summary, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Sinon il est « dedans » : ses points vont au meilleur des autres. Un joueur sans aucun "
                 "pli est « capot » : ceux qui ont des plis reçoivent une prime.")},
            {Read, Scores, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Chaque donne s'ajoute au score. Une partie se joue en plusieurs donnes : la gagne celui "
                 "qui atteint les points fixés en menant seul. Ici, la leçon s'arrête après une donne.")},
            {Read, ScoreSheet, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "La « Feuille de marque », à droite, garde une ligne par donne de la partie : ouvrez-la "
                 "pour la voir, puis « Continuer ».")},
        }};
}

// The coinche, in teams with MARIUS: the human bids 110 à Coeur with its jack, nine, ace, ten and
// king, as the expert would; CESAR, with three aces and two guarded tens, coinches it; MARIUS
// passes, and the human surcoinches, as the expert would too. Whether the contract is made depends
// on the play.
LessonDeal CoincheDeal() {
    // Five steps in the Coinche variant. The two Call steps carry CallCode values. Example: the
    // bid of 110 in Coeur becomes 110 × 10 + Coeur, and CallOfCode gives back 1100 / 10 = 110 with
    // Coeur as the remainder when the suit code is below 10. The surcoinche, RedoubleCall, is code
    // 2. The last Read has Spot None and Value 0 and closes the lesson.
    return {
        GameVariant::Coinche,
        {4,  6,  1,  9,  13, 17, 10, 11, 12, 14, 15, 20, 5, 2,  21, 25,
         18, 19, 22, 23, 16, 24, 32, 26, 3,  7,  27, 28, 8, 29, 30, 31},
        {
            {Call, Hand, CallCode(BidCall(110, Coeur)),
             QUORVANE_WORDS(
                 "Engine",
                 "Dernière donne : la coinche, en équipes avec MARIUS. Pas de carte retournée : chacun "
                 "annonce les points que son équipe fera, avec l'atout de son choix. Avec le Valet, le 9, "
                 "l'As, le 10 et le Roi de Cœur, annoncez 110 à Cœur : choisissez « 110 », puis Cœur, "
                 "puis « Annoncer ».")},
            {Call, None, CallCode(RedoubleCall),
             QUORVANE_WORDS(
                 "Engine",
                 "CESAR coinche : il parie que votre équipe ne fera pas ses 110 points, et la marque de "
                 "la donne double. Sûr de votre jeu, répondez « Surcoinche » : elle quadruple.")},
            {PlayFreely, Hand, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "Le contrat est « 110 à Coeur, surcoinché » : votre équipe doit faire au moins 110 "
                 "points. Jouez la donne comme vous voulez.")},
            {Read, Summary, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "« Contrat » dit si le contrat est fait ou chuté. Fait : votre équipe marque ses points "
                 "et le contrat ; chuté : la défense marque tout. Ici, la surcoinche quadruple la marque.")},
            {Read, None, 0,
             QUORVANE_WORDS(
                 "Engine",
                 "La leçon est finie ! Revenez à une étape, rejouez la donne ou quittez la leçon pour "
                 "retrouver la table.")},
        }};
}

} // namespace

// A function-local static is initialised once, even when first called from several threads at
// once, so every caller gets the same vector.
const std::vector<LessonDeal>& LessonDeals() {
    // The order here is the teaching order: index 0 is TricksDeal and index 3 is CoincheDeal.
    static const std::vector<LessonDeal> deals = {TricksDeal(), PartnerDeal(), BiddingDeal(), CoincheDeal()};
    return deals;
}

} // namespace quorvane

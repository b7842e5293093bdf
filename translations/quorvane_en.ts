<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Engine</name>
    <message>
        <source>Coeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carreau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trefle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trèfle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de valets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Neufs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré d&apos;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Dix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Rois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Dames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinquante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tierce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à l&apos;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>au Roi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à la Dame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>au Valet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>au Dix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>au Neuf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré trop faible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cent trop faible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinquante trop faible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tierce trop faible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : Total = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOUT LE MONDE PASSE.
 ON REDONNE DES CARTES!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOUR: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - OUVERTURE: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATIENCE REFLEXION JOUEURS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOUT LE MONDE PASSE AU 2eme TOUR.
 ON REDONNE DES CARTES!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOUT LE MONDE PASSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ANNONCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BELOTE pour: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilleure ANNONCE: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Valeur de la carte qu&apos; il joue = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOUVEAU PRENEUR = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOUVEAU PRENEUR = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tu la prends cette carte?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je prends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOUVEAU PRENEUR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOUR = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       OUVERTURE = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFICATION St ANNONCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> prend à </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ANNONCE :
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ANNONCES:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - SCORE de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CAPOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DEDANS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LES JOUEURS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ET </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GAGNENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE JOUEUR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> EST LE MEILLEUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> On s&apos;en fait une autre ?-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TENANT: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - MAIN: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   BELOTE      joueur </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RE-BELOTE    joueur </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validez cette main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LES ADVERSAIRES JOUENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bienvenue ! En bas à gauche, encadrée, voici la carte retournée : le 9 de Trèfle. Elle propose l&apos;atout, la couleur qui bat toutes les autres pendant la donne ; qui l&apos;accepte est le preneur. Votre jeu est juste : le « Conseil » passerait. Pour apprendre les plis, acceptez quand même : répondez « Oui ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voici vos huit cartes. Chacun à son tour pose une carte au centre : les quatre cartes forment un pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est à vous de commencer : jouez l&apos;As de Carreau, encadré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La plus forte carte de la couleur demandée gagne le pli : votre As l&apos;emporte, et vous commencez le pli suivant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le bouton « Dernier pli », à droite, remontre le pli qui vient de finir : essayez-le, puis « Continuer ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouez maintenant le 7 de Cœur : une petite carte perd le pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CESAR a posé l&apos;As de Cœur : il gagne ce pli et commence le suivant. Regardez ce qu&apos;il joue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CESAR demande du Pique : vous devez fournir, c&apos;est-à-dire jouer du Pique. Essayez une autre carte : elle sera refusée. Puis jouez le 8 de Pique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;atout est le Trèfle, la couleur de la carte que vous avez prise. À l&apos;atout, l&apos;ordre change : le Valet (20 points) et le 9 (14) sont les plus forts, puis l&apos;As, le 10, le Roi, la Dame, le 8 et le 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CESAR demande du Cœur, vous n&apos;en avez plus : vous devez couper avec un atout. PANISSE a coupé avec le 10 : montez plus haut, avec le 9 de Trèfle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre 9 d&apos;atout bat le 10 d&apos;atout de PANISSE : vous gagnez le pli. Sans atout plus fort, vous auriez dû couper quand même.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouez la fin de la donne comme vous voulez : les cartes permises sont éclairées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La donne est finie : le tableau la résume, une ligne par joueur. « Plis » et « Points » comptent ses plis ; « Der » : le dernier pli rapporte 10 points de plus à qui le gagne ; puis ses annonces et sa belote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Contrat » : le preneur doit faire plus de points que chacun des autres. Sinon il est « dedans » : il ne marque rien et ses points vont au meilleur des autres. « Gain » dit ce que la donne rapporte, « Total » le score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle donne, en équipes : MARIUS, en face de vous, est votre partenaire. La carte retournée est encore en bas à gauche. Le « Conseil » passerait, mais pour voir le jeu à deux, acceptez-la : « Oui ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouez le 7 de Pique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARIUS gagne ce pli avec le 10 de Pique : il commence le suivant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARIUS, votre partenaire, tient le pli avec l&apos;As de Pique. Vous n&apos;avez plus de Pique, mais vous n&apos;êtes pas obligé de couper : jouez le 7 de Carreau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le pli est à votre équipe : quand le partenaire est maître, on garde ses atouts pour plus tard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouez la fin de la donne comme vous voulez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En équipes, le tableau résume la donne par équipe : les points des deux partenaires s&apos;additionnent, on gagne ou on perd ensemble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour au jeu chacun pour soi, sans partenaire. Les enchères : au premier tour, chacun accepte ou non la couleur de la carte retournée, en bas à gauche : ici le Pique. Vous avez peu de Pique : répondez « Non ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personne n&apos;a pris : au second tour, chacun peut choisir une autre couleur. Vous avez beaucoup de Cœur : choisissez Cœur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous êtes le preneur : vous recevez la carte retournée, et chacun reçoit le reste des cartes jusqu&apos;à huit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vos annonces sont écrites ici : quatre cartes qui se suivent dans une couleur font un cinquante. Seule la meilleure annonce de la table compte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Roi et la Dame d&apos;atout dans la même main font la belote : 20 points, annoncés quand on les joue (« belote », « rebelote »).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouez toute la donne comme vous voulez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chacun compte ses plis, le dernier pli rapporte 10 points (« Der ») et la meilleure annonce compte aussi (« Annonces »). Le preneur doit faire plus de points que chacun des autres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinon il est « dedans » : ses points vont au meilleur des autres. Un joueur sans aucun pli est « capot » : ceux qui ont des plis reçoivent une prime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaque donne s&apos;ajoute au score. Une partie se joue en plusieurs donnes : la gagne celui qui atteint les points fixés en menant seul. Ici, la leçon s&apos;arrête après une donne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La « Feuille de marque », à droite, garde une ligne par donne de la partie : ouvrez-la pour la voir, puis « Continuer ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernière donne : la coinche, en équipes avec MARIUS. Pas de carte retournée : chacun annonce les points que son équipe fera, avec l&apos;atout de son choix. Avec le Valet, le 9, l&apos;As, le 10 et le Roi de Cœur, annoncez 110 à Cœur : choisissez « 110 », puis Cœur, puis « Annoncer ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CESAR coinche : il parie que votre équipe ne fera pas ses 110 points, et la marque de la donne double. Sûr de votre jeu, répondez « Surcoinche » : elle quadruple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le contrat est « 110 à Coeur, surcoinché » : votre équipe doit faire au moins 110 points. Jouez la donne comme vous voulez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« Contrat » dit si le contrat est fait ou chuté. Fait : votre équipe marque ses points et le contrat ; chuté : la défense marque tout. Ici, la surcoinche quadruple la marque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La leçon est finie ! Revenez à une étape, rejouez la donne ou quittez la leçon pour retrouver la table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surcoinche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans atout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout atout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> à </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, coinché</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, surcoinché</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les enchères sont finies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce n&apos;est pas à vous de parler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une annonce va de 80 à 160 de 10 en 10, ou Capot, avec une couleur d&apos;atout, sans atout ou tout atout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut annoncer plus haut que la dernière annonce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Après une coinche, on ne peut que surcoincher ou passer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On ne coinche qu&apos;une annonce : personne n&apos;a encore annoncé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On ne coinche pas l&apos;annonce de son équipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;annonce est déjà coinchée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On ne surcoinche qu&apos;une annonce coinchée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seule l&apos;équipe qui a annoncé peut surcoincher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chacun pour soi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belote en équipes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ce que la table annonce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans atout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout atout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>atout </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En litige : %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie en %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donne n° %1 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atout : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte retournée : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touches : F5 votre main, F6 le pli, F7 le dernier pli, F8 les scores, F9 la donne ; flèches gauche et droite les cartes jouables, Entrée pour jouer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jouable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non jouable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre main est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre main : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Jouables : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune carte sur le pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pli en cours : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas encore de dernier pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier pli : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Pli pour </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pris par </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belote pour </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À vous de jouer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de donne en cours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le Roi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la Dame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le Valet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le Dix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le Neuf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le Huit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le Sept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 points espérés, %2 de plus %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La carte que jouerait un expert (touche C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pourquoi ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les meilleurs choix de l&apos;expert et ce qu&apos;ils rapportent (touche P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le niveau de chaque adversaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chacun pour soi ou en équipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apprendre à jouer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une leçon guidée sur des donnes préparées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, la seule carte permise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qu&apos;avec la meilleure autre carte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prendre à </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 pts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meilleurs choix : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Les points sont l&apos;avance attendue de votre équipe sur l&apos;autre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : passer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qu&apos;en prenant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : prendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qu&apos;en passant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : prendre à </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qu&apos;avec le meilleur autre choix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre partenaire est maître du pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette carte est maître : aucune carte encore en jeu ne la bat dans sa couleur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les atouts sont tombés : plus personne ne peut couper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous avez pris et les points de la donne sont en danger : gare au dedans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Les points : ce que vous pouvez espérer marquer dans la donne en jouant la carte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : attendez votre tour de jouer une carte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les meilleurs choix de l&apos;expert et ce qu&apos;ils rapportent (touche R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue (au prochain lancement du jeu) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celle du bureau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane — Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveaux des adversaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;accord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tierce : trois cartes qui se suivent dans une couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinquante : quatre cartes qui se suivent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cent : cinq cartes qui se suivent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Valets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Neuf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré d&apos;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Dix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Rois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré de Dames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Belote : le Roi et la Dame d&apos;atout&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Les règles en tableaux&lt;/h1&gt;&lt;h2&gt;Rang et valeur des cartes&lt;/h2&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;À l&apos;atout&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;th&gt;Hors atout&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;p&gt;Du plus fort au plus faible. Les cartes d&apos;une donne valent %2 points.&lt;/p&gt;&lt;h2&gt;Les annonces&lt;/h2&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Annonce&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;/tr&gt;%3&lt;/table&gt;&lt;h2&gt;Le décompte d&apos;une donne&lt;/h2&gt;&lt;p&gt;Une donne de chaque jeu, jouée par le jeu lui-même.&lt;/p&gt;%4&lt;p&gt;&lt;a href=&quot;Quorvane.html&quot;&gt;Retour à l&apos;aide&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre à zéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmente ou diminue les points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points pour la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une partie est en cours : la variante et les points choisis seront appliqués à la prochaine partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touche : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas de cartes en main.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce n&apos;est pas à vous de jouer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous n&apos;avez qu&apos;une carte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous n&apos;avez que %1 cartes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touche : Entrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touche : Échap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane — Apprendre à jouer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La donne se rejoue jusqu&apos;à l&apos;étape choisie…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lisez la consigne, puis appuyez sur « Continuer ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette carte est permise, mais pour la leçon jouez la carte encadrée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la leçon, répondez « Oui ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la leçon, répondez « Non ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la leçon, choisissez %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la leçon, annoncez « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Les cartes permises sont éclairées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (touche %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répondez d&apos;abord à la fenêtre ouverte sur la table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;étape suivante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Étape précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revenir à l&apos;étape d&apos;avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejouer la donne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommencer cette donne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter la leçon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrouver la table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leçon — étape %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les images des cartes sont introuvables (%1).
Installez le paquet %2, puis relancez le jeu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous et %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquez ou appuyez sur Échap pour fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annonces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annonces de %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic ou Échap pour fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquez pour revenir au jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier pli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gagne la partie !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous gagnez la partie avec %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gagnent la partie !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montrer les cartes jouables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dernier pli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoir le dernier pli (Alt+D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feuille de marque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes les donnes de la partie (Alt+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la couleur demandée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut fournir : %1 est demandé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atout demandé : il faut jouer atout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut monter : vous avez un atout plus fort que ceux du pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut jouer un atout plus fort que l&apos;atout demandé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut pisser : vous ne pouvez pas monter sur l&apos;atout adverse, mais vous devez jouer atout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preneur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuille de marque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier la feuille comme texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> joue…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> prend à </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personne ne prend : les cartes sont redistribuées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> prend, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> refusé. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score des équipes : %1 %2, %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En tête : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score des équipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre partenaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pli pour %1
%2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je
passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquez sur la couleur où vous voulez aller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des statistiques était abîmé : il a été mis de côté et les statistiques repartent de zéro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la partie en cours ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La partie ne pourra pas être reprise après une interruption : son journal ne peut pas être écrit dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas pu être enregistrées dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, en %2 points
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic sur les flêches pour + ou -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    BELOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ANNONCES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remise à zéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un minimum d&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tirer sa révérence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oter le Son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre ou retirer le son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Points pour cette partie =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vos parties gagnées, vos contrats, vos capots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Cliquer sur les flêches pour + ou -   Î</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FACULTATIF! mais si vous le désirez:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous pouvez changer: Son, Fond, Animation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrez votre nom 8 lettres max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cochez cette case si vous désirez avoir le Son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cochez cette case si vous désirez l&apos; Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrez un nombre de Points pour la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger 1 image de fond 1280x800 de préférence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir un motif ou le transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panneau de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre panneau : score, annonces, valeur de la carte, total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations de la donne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options de la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil d&apos;un expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points pour cette partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus ou moins 100 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de relancer le jeu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonner la partie en cours ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrandir ou réduire la table (Ctrl+Plus, Ctrl+Moins, F11 plein écran)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;enchère que ferait un expert (touche C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre de points doit être un nombre entier entre 200 et 10000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désolé!...Vous n&apos;avez pas de carte sonore.!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre les statistiques à zéro ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Oter le Son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre le Son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oter l&apos; Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation activée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation innactive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger une image de fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire cette image : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lancer InternetExplorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etes-vous sur de vouloir quitter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le son est actif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le son est innactif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     CHOIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;enchère que ferait un expert (touche ?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touches : C Coeur, K Carreau, P Pique, T Trèfle, Échap je passe, ? conseil, R pourquoi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur de l&apos;atout (↑ ↓ ou sa lettre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>♥ Coeur (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeur, touche C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>♦ Carreau (K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carreau, touche K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>♠ Pique (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pique, touche P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>♣ Trèfle (T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trèfle, touche T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans atout (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans atout : aucune couleur n&apos;est atout, l&apos;As est la plus forte carte (↑ ↓ ou A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans atout, touche A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout atout (U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout atout : chaque couleur est atout, le Valet puis le Neuf en tête (↑ ↓ ou U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout atout, touche U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : %1 (avance attendue : %2 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enchères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touches : ← → la valeur, ↑ ↓ ou C, K, P, T la couleur, A sans atout, U tout atout, Entrée annonce, Échap passe, O coinche, S surcoinche, ? conseil, R pourquoi, Tab d&apos;un bouton à l&apos;autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Enchères : à vous de parler&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;enchère que ferait un expert et les points qu&apos;il en attend (touche ?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les annonces de chacun, tour par tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur de l&apos;annonce (← →)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annoncer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annonce la valeur et la couleur choisies (Entrée)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je passe (Échap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinche l&apos;annonce adverse : elle compte double (O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surcoinche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surcoinche la coinche adverse : l&apos;annonce compte quadruple (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coincher double les points du contrat ; surcoincher les quadruple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune annonce n&apos;est plus possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre annonce : %1, choisissez la couleur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre annonce : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre annonce : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annonce de %1 : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrat, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> coinché</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> surcoinché</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> chuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrats chutés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coinches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surcoinches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donne n° %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ont fait leur contrat : ils marquent %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sont chutés : %2 marquent %3 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chutés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le contrat est fait : avec leurs plis et leur belote, les preneurs ont au moins les %1 points annoncés. Chaque équipe marque ses points, et les preneurs la valeur du contrat en plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le contrat est chuté : les preneurs n&apos;ont pas les %1 points annoncés. Ils ne marquent que leur belote ; les défenseurs marquent 160 et la valeur du contrat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Contrat : %1.&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Équipe&lt;/th&gt;&lt;th&gt;Plis&lt;/th&gt;&lt;th&gt;Points des plis, dix de der compris&lt;/th&gt;&lt;th&gt;Belote&lt;/th&gt;&lt;th&gt;Marqué&lt;/th&gt;&lt;/tr&gt;%2&lt;/table&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DEDANS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEDANS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>litige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 est DEDANS : %2 points passent à %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 est DEDANS, mais personne n&apos;est seul en tête : rien ne passe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Égalité en tête : %1 points de %2 restent en litige.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 remporte les %2 points en litige.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a fait son contrat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Der : pas de dix de der, un joueur n&apos;a fait aucun pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de %1 : il faut couper avec un atout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contre %2 (%3%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Parties jouées : %1&lt;/b&gt;&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Meilleure partie : %1&lt;br&gt;Pire partie : %2&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties gagnées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points par main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrats pris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrats réussis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dedans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> et </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personne en tête</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À égalité en tête : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marquez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marquent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>êtes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faites votre contrat et marquez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font leur contrat et marquent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ; %1 points restent en litige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vous et %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dedans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CAPOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Preneur : %1, atout %2.&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Joueur&lt;/th&gt;&lt;th&gt;Plis&lt;/th&gt;&lt;th&gt;Points des plis&lt;/th&gt;&lt;th&gt;Dix de der&lt;/th&gt;&lt;th&gt;Annonces et belote&lt;/th&gt;&lt;th&gt;Marqué&lt;/th&gt;&lt;/tr&gt;%3&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> litige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Équipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sont DEDANS : %2 marquent %3 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Égalité : %1 points de %2 restent en litige.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ont fait leur contrat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 remportent les %2 points en litige.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 et %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il faut couper : pas de %1, et votre partenaire ne tient pas le pli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donne n° %1 : %2 a pris à %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrat de </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Engine</name>
    <message>
        <source>Coeur</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Carreau</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>Pique</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>Trefle</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Trèfle</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Carré de valets</source>
        <translation>Four Jacks</translation>
    </message>
    <message>
        <source>Carré de Neufs</source>
        <translation>Four Nines</translation>
    </message>
    <message>
        <source>Carré d&apos;As</source>
        <translation>Four Aces</translation>
    </message>
    <message>
        <source>Carré de Dix</source>
        <translation>Four Tens</translation>
    </message>
    <message>
        <source>Carré de Rois</source>
        <translation>Four Kings</translation>
    </message>
    <message>
        <source>Carré de Dames</source>
        <translation>Four Queens</translation>
    </message>
    <message>
        <source>Cent</source>
        <translation>Hundred</translation>
    </message>
    <message>
        <source>Cinquante</source>
        <translation>Fifty</translation>
    </message>
    <message>
        <source>Tierce</source>
        <translation>Tierce</translation>
    </message>
    <message>
        <source> + </source>
        <translation> + </translation>
    </message>
    <message>
        <source>à l&apos;As</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>au Roi</source>
        <translation>King</translation>
    </message>
    <message>
        <source>à la Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>au Valet</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>au Dix</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>au Neuf</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Carré trop faible</source>
        <translation>Four of a kind too weak</translation>
    </message>
    <message>
        <source>Cent trop faible</source>
        <translation>Hundred too weak</translation>
    </message>
    <message>
        <source>Cinquante trop faible</source>
        <translation>Fifty too weak</translation>
    </message>
    <message>
        <source>Tierce trop faible</source>
        <translation>Tierce too weak</translation>
    </message>
    <message>
        <source> : Total = </source>
        <translation>: Total = </translation>
    </message>
    <message>
        <source>TOUT LE MONDE PASSE.
 ON REDONNE DES CARTES!</source>
        <translation>EVERYONE PASSES.
 NEW DEAL!</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>TOUR: </source>
        <translation>ROUND: </translation>
    </message>
    <message>
        <source> - OUVERTURE: </source>
        <translation> - OPENER: </translation>
    </message>
    <message>
        <source>PATIENCE REFLEXION JOUEURS</source>
        <translation>PLAYERS ARE THINKING</translation>
    </message>
    <message>
        <source>TOUT LE MONDE PASSE AU 2eme TOUR.
 ON REDONNE DES CARTES!</source>
        <translation>EVERYONE PASSES IN THE 2nd ROUND.
 NEW DEAL!</translation>
    </message>
    <message>
        <source>TOUT LE MONDE PASSE</source>
        <translation>EVERYONE PASSES</translation>
    </message>
    <message>
        <source> ANNONCES</source>
        <translation> DECLARATIONS</translation>
    </message>
    <message>
        <source>BELOTE pour: </source>
        <translation>BELOTE for: </translation>
    </message>
    <message>
        <source>Meilleure ANNONCE: </source>
        <translation>Best DECLARATION: </translation>
    </message>
    <message>
        <source> - Valeur de la carte qu&apos; il joue = </source>
        <translation> - Value of the card played = </translation>
    </message>
    <message>
        <source>NOUVEAU PRENEUR = </source>
        <translation>NEW TAKER = </translation>
    </message>
    <message>
        <source>NOUVEAU PRENEUR = 0</source>
        <translation>NEW TAKER = 0</translation>
    </message>
    <message>
        <source> Tu la prends cette carte?</source>
        <translation>, will you take this card?</translation>
    </message>
    <message>
        <source>Je prends</source>
        <translation>I take</translation>
    </message>
    <message>
        <source>Je passe</source>
        <translation>I pass</translation>
    </message>
    <message>
        <source>NOUVEAU PRENEUR:</source>
        <translation>NEW TAKER:</translation>
    </message>
    <message>
        <source>Deux</source>
        <translation>Pass again</translation>
    </message>
    <message>
        <source>TOUR = </source>
        <translation>ROUND = </translation>
    </message>
    <message>
        <source>       OUVERTURE = </source>
        <translation>       OPENER = </translation>
    </message>
    <message>
        <source>VERIFICATION St ANNONCES</source>
        <translation>CHECKING DECLARATIONS</translation>
    </message>
    <message>
        <source> prend à </source>
        <translation> takes </translation>
    </message>
    <message>
        <source> ANNONCE :
</source>
        <translation> DECLARATION:
</translation>
    </message>
    <message>
        <source> ANNONCES:
</source>
        <translation> DECLARATIONS:
</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> pts</translation>
    </message>
    <message>
        <source> - SCORE de </source>
        <translation> - SCORE: </translation>
    </message>
    <message>
        <source> CAPOT</source>
        <translation> CAPOT</translation>
    </message>
    <message>
        <source> DEDANS</source>
        <translation> DEDANS</translation>
    </message>
    <message>
        <source>LES JOUEURS </source>
        <translation>PLAYERS </translation>
    </message>
    <message>
        <source> ET </source>
        <translation> AND </translation>
    </message>
    <message>
        <source> GAGNENT</source>
        <translation> WIN</translation>
    </message>
    <message>
        <source>LE JOUEUR </source>
        <translation>PLAYER </translation>
    </message>
    <message>
        <source> EST LE MEILLEUR</source>
        <translation> IS THE BEST</translation>
    </message>
    <message>
        <source> On s&apos;en fait une autre ?-&gt;</source>
        <translation> Shall we play another one?-&gt;</translation>
    </message>
    <message>
        <source>TENANT: </source>
        <translation>HOLDING: </translation>
    </message>
    <message>
        <source> - MAIN: </source>
        <translation> - TRICK: </translation>
    </message>
    <message>
        <source>   BELOTE      joueur </source>
        <translation>   BELOTE      player </translation>
    </message>
    <message>
        <source>RE-BELOTE    joueur </source>
        <translation>REBELOTE    player </translation>
    </message>
    <message>
        <source>Validez cette main</source>
        <translation>Confirm this trick</translation>
    </message>
    <message>
        <source>LES ADVERSAIRES JOUENT</source>
        <translation>THE OPPONENTS PLAY</translation>
    </message>
    <message>
        <source>Bienvenue ! En bas à gauche, encadrée, voici la carte retournée : le 9 de Trèfle. Elle propose l&apos;atout, la couleur qui bat toutes les autres pendant la donne ; qui l&apos;accepte est le preneur. Votre jeu est juste : le « Conseil » passerait. Pour apprendre les plis, acceptez quand même : répondez « Oui ».</source>
        <translation>Welcome! Bottom left, framed, is the turned card: the 9 of Clubs. It offers the trump, the suit that beats all the others during the deal; whoever accepts it is the taker. Your hand is thin: the “Advice” would pass. To learn the tricks, accept anyway: answer “Yes”.</translation>
    </message>
    <message>
        <source>Voici vos huit cartes. Chacun à son tour pose une carte au centre : les quatre cartes forment un pli.</source>
        <translation>Here are your eight cards. In turn, each player lays a card in the centre: the four cards make a trick.</translation>
    </message>
    <message>
        <source>C&apos;est à vous de commencer : jouez l&apos;As de Carreau, encadré.</source>
        <translation>You lead: play the Ace of Diamonds, framed.</translation>
    </message>
    <message>
        <source>Le bouton « Dernier pli », à droite, remontre le pli qui vient de finir : essayez-le, puis « Continuer ».</source>
        <translation>The “Last trick” button, on the right, shows the trick that just ended again: try it, then “Continue”.</translation>
    </message>
    <message>
        <source>Jouez maintenant le 7 de Cœur : une petite carte perd le pli.</source>
        <translation>Now play the 7 of Hearts: a low card loses the trick.</translation>
    </message>
    <message>
        <source>CESAR a posé l&apos;As de Cœur : il gagne ce pli et commence le suivant. Regardez ce qu&apos;il joue.</source>
        <translation>CESAR laid the Ace of Hearts: he wins this trick and leads the next one. Watch what he plays.</translation>
    </message>
    <message>
        <source>CESAR demande du Pique : vous devez fournir, c&apos;est-à-dire jouer du Pique. Essayez une autre carte : elle sera refusée. Puis jouez le 8 de Pique.</source>
        <translation>CESAR leads Spades: you must follow suit, that is play a Spade. Try another card: it will be refused. Then play the 8 of Spades.</translation>
    </message>
    <message>
        <source>L&apos;atout est le Trèfle, la couleur de la carte que vous avez prise. À l&apos;atout, l&apos;ordre change : le Valet (20 points) et le 9 (14) sont les plus forts, puis l&apos;As, le 10, le Roi, la Dame, le 8 et le 7.</source>
        <translation>Trump is Clubs, the suit of the card you took. In trump the order changes: the Jack (20 points) and the 9 (14) are the highest, then the Ace, the 10, the King, the Queen, the 8 and the 7.</translation>
    </message>
    <message>
        <source>CESAR demande du Cœur, vous n&apos;en avez plus : vous devez couper avec un atout. PANISSE a coupé avec le 10 : montez plus haut, avec le 9 de Trèfle.</source>
        <translation>CESAR leads Hearts and you have none left: you must trump. PANISSE trumped with the 10: go higher, with the 9 of Clubs.</translation>
    </message>
    <message>
        <source>Votre 9 d&apos;atout bat le 10 d&apos;atout de PANISSE : vous gagnez le pli. Sans atout plus fort, vous auriez dû couper quand même.</source>
        <translation>Your 9 of trump beats PANISSE&apos;s 10 of trump: you win the trick. Without a higher trump you would still have had to trump.</translation>
    </message>
    <message>
        <source>Jouez la fin de la donne comme vous voulez : les cartes permises sont éclairées.</source>
        <translation>Play the rest of the deal as you like: the cards you may play are lit.</translation>
    </message>
    <message>
        <source>La donne est finie : le tableau la résume, une ligne par joueur. « Plis » et « Points » comptent ses plis ; « Der » : le dernier pli rapporte 10 points de plus à qui le gagne ; puis ses annonces et sa belote.</source>
        <translation>The deal is over: the table sums it up, one line per player. “Tr.” (tricks) and “Points” count his tricks; “Last”: the last trick brings 10 more points to whoever wins it; then his declarations and his belote.</translation>
    </message>
    <message>
        <source>« Contrat » : le preneur doit faire plus de points que chacun des autres. Sinon il est « dedans » : il ne marque rien et ses points vont au meilleur des autres. « Gain » dit ce que la donne rapporte, « Total » le score.</source>
        <translation>“Contract”: the taker must score more points than each of the others. Otherwise he is “dedans” (he fails): he scores nothing and his points go to the best of the others. “Gain” tells what the deal brings, “Total” the score.</translation>
    </message>
    <message>
        <source>Nouvelle donne, en équipes : MARIUS, en face de vous, est votre partenaire. La carte retournée est encore en bas à gauche. Le « Conseil » passerait, mais pour voir le jeu à deux, acceptez-la : « Oui ».</source>
        <translation>New deal, in teams: MARIUS, opposite you, is your partner. The turned card is bottom left again. The “Advice” would pass, but to see the game for two, accept it: “Yes”.</translation>
    </message>
    <message>
        <source>Jouez le 7 de Pique.</source>
        <translation>Play the 7 of Spades.</translation>
    </message>
    <message>
        <source>MARIUS gagne ce pli avec le 10 de Pique : il commence le suivant.</source>
        <translation>MARIUS wins this trick with the 10 of Spades: he leads the next one.</translation>
    </message>
    <message>
        <source>MARIUS, votre partenaire, tient le pli avec l&apos;As de Pique. Vous n&apos;avez plus de Pique, mais vous n&apos;êtes pas obligé de couper : jouez le 7 de Carreau.</source>
        <translation>MARIUS, your partner, holds the trick with the Ace of Spades. You have no Spades left, but you need not trump: play the 7 of Diamonds.</translation>
    </message>
    <message>
        <source>Le pli est à votre équipe : quand le partenaire est maître, on garde ses atouts pour plus tard.</source>
        <translation>The trick is your team&apos;s: when your partner is master, keep your trumps for later.</translation>
    </message>
    <message>
        <source>Jouez la fin de la donne comme vous voulez.</source>
        <translation>Play the rest of the deal as you like.</translation>
    </message>
    <message>
        <source>En équipes, le tableau résume la donne par équipe : les points des deux partenaires s&apos;additionnent, on gagne ou on perd ensemble.</source>
        <translation>In teams, the table sums up the deal by team: the two partners&apos; points add up, you win or lose together.</translation>
    </message>
    <message>
        <source>Retour au jeu chacun pour soi, sans partenaire. Les enchères : au premier tour, chacun accepte ou non la couleur de la carte retournée, en bas à gauche : ici le Pique. Vous avez peu de Pique : répondez « Non ».</source>
        <translation>Back to each for himself, with no partner. The bidding: in the first round, each player accepts the suit of the turned card or not, bottom left: here Spades. You have few Spades: answer “No”.</translation>
    </message>
    <message>
        <source>Personne n&apos;a pris : au second tour, chacun peut choisir une autre couleur. Vous avez beaucoup de Cœur : choisissez Cœur.</source>
        <translation>Nobody took: in the second round, each player may choose another suit. You have many Hearts: choose Hearts.</translation>
    </message>
    <message>
        <source>Vous êtes le preneur : vous recevez la carte retournée, et chacun reçoit le reste des cartes jusqu&apos;à huit.</source>
        <translation>You are the taker: you get the turned card, and everyone gets the rest of the cards up to eight.</translation>
    </message>
    <message>
        <source>Vos annonces sont écrites ici : quatre cartes qui se suivent dans une couleur font un cinquante. Seule la meilleure annonce de la table compte.</source>
        <translation>Your declarations are written here: four cards in sequence in one suit make a fifty. Only the best declaration at the table counts.</translation>
    </message>
    <message>
        <source>Le Roi et la Dame d&apos;atout dans la même main font la belote : 20 points, annoncés quand on les joue (« belote », « rebelote »).</source>
        <translation>The King and Queen of trump in the same hand make the belote: 20 points, announced as they are played (“belote”, “rebelote”).</translation>
    </message>
    <message>
        <source>Jouez toute la donne comme vous voulez.</source>
        <translation>Play the whole deal as you like.</translation>
    </message>
    <message>
        <source>Chacun compte ses plis, le dernier pli rapporte 10 points (« Der ») et la meilleure annonce compte aussi (« Annonces »). Le preneur doit faire plus de points que chacun des autres.</source>
        <translation>Each player counts his tricks, the last trick brings 10 points (“Last”) and the best declaration counts too (“Declar.”). The taker must score more points than each of the others.</translation>
    </message>
    <message>
        <source>Sinon il est « dedans » : ses points vont au meilleur des autres. Un joueur sans aucun pli est « capot » : ceux qui ont des plis reçoivent une prime.</source>
        <translation>Otherwise he is “dedans”: his points go to the best of the others. A player without a single trick is “capot”: those who have tricks get a bonus.</translation>
    </message>
    <message>
        <source>Chaque donne s&apos;ajoute au score. Une partie se joue en plusieurs donnes : la gagne celui qui atteint les points fixés en menant seul. Ici, la leçon s&apos;arrête après une donne.</source>
        <translation>Each deal adds to the score. A match is played over several deals: it is won by whoever reaches the set points while leading alone. Here the lesson stops after one deal.</translation>
    </message>
    <message>
        <source>La « Feuille de marque », à droite, garde une ligne par donne de la partie : ouvrez-la pour la voir, puis « Continuer ».</source>
        <translation>The “Score sheet”, on the right, keeps one line per deal of the match: open it to see it, then “Continue”.</translation>
    </message>
    <message>
        <source>Dernière donne : la coinche, en équipes avec MARIUS. Pas de carte retournée : chacun annonce les points que son équipe fera, avec l&apos;atout de son choix. Avec le Valet, le 9, l&apos;As, le 10 et le Roi de Cœur, annoncez 110 à Cœur : choisissez « 110 », puis Cœur, puis « Annoncer ».</source>
        <translation>Last deal: the coinche, in teams with MARIUS. No turned card: each player bids the points his team will make, with the trump of his choice. With the Jack, 9, Ace, 10 and King of Hearts, bid 110 Hearts: choose “110”, then Hearts, then “Bid”.</translation>
    </message>
    <message>
        <source>CESAR coinche : il parie que votre équipe ne fera pas ses 110 points, et la marque de la donne double. Sûr de votre jeu, répondez « Surcoinche » : elle quadruple.</source>
        <translation>CESAR coinches (doubles): he bets your team will not make its 110 points, and the deal&apos;s score doubles. Sure of your hand, answer “Surcoinche” (redouble): it is multiplied by four.</translation>
    </message>
    <message>
        <source>Le contrat est « 110 à Coeur, surcoinché » : votre équipe doit faire au moins 110 points. Jouez la donne comme vous voulez.</source>
        <translation>The contract is “110 Hearts, surcoinched”: your team must make at least 110 points. Play the deal as you like.</translation>
    </message>
    <message>
        <source>« Contrat » dit si le contrat est fait ou chuté. Fait : votre équipe marque ses points et le contrat ; chuté : la défense marque tout. Ici, la surcoinche quadruple la marque.</source>
        <translation>“Contract” tells whether the contract is made or failed. Made: your team scores its points and the contract; failed: the defence scores everything. Here the surcoinche multiplies the score by four.</translation>
    </message>
    <message>
        <source>La leçon est finie ! Revenez à une étape, rejouez la donne ou quittez la leçon pour retrouver la table.</source>
        <translation>The lesson is over! Go back to a step, replay the deal or leave the lesson to return to the table.</translation>
    </message>
    <message>
        <source>Passe</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Coinche</source>
        <translation>Coinche</translation>
    </message>
    <message>
        <source>Surcoinche</source>
        <translation>Surcoinche</translation>
    </message>
    <message>
        <source>Capot</source>
        <translation>Capot</translation>
    </message>
    <message>
        <source>Sans atout</source>
        <translation>No trump</translation>
    </message>
    <message>
        <source>Tout atout</source>
        <translation>All trump</translation>
    </message>
    <message>
        <source> à </source>
        <translation> </translation>
    </message>
    <message>
        <source>, coinché</source>
        <translation>, coinched</translation>
    </message>
    <message>
        <source>, surcoinché</source>
        <translation>, surcoinched</translation>
    </message>
    <message>
        <source>Les enchères sont finies.</source>
        <translation>The bidding is over.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas à vous de parler.</source>
        <translation>It is not your turn to bid.</translation>
    </message>
    <message>
        <source>Une annonce va de 80 à 160 de 10 en 10, ou Capot, avec une couleur d&apos;atout, sans atout ou tout atout.</source>
        <translation>A bid goes from 80 to 160 in steps of 10, or Capot, with a trump suit, no trump or all trump.</translation>
    </message>
    <message>
        <source>Il faut annoncer plus haut que la dernière annonce.</source>
        <translation>You must bid higher than the last bid.</translation>
    </message>
    <message>
        <source>Après une coinche, on ne peut que surcoincher ou passer.</source>
        <translation>After a coinche you may only surcoinche or pass.</translation>
    </message>
    <message>
        <source>On ne coinche qu&apos;une annonce : personne n&apos;a encore annoncé.</source>
        <translation>Only a bid can be coinched: nobody has bid yet.</translation>
    </message>
    <message>
        <source>On ne coinche pas l&apos;annonce de son équipe.</source>
        <translation>You cannot coinche your own team&apos;s bid.</translation>
    </message>
    <message>
        <source>L&apos;annonce est déjà coinchée.</source>
        <translation>The bid is already coinched.</translation>
    </message>
    <message>
        <source>On ne surcoinche qu&apos;une annonce coinchée.</source>
        <translation>Only a coinched bid can be surcoinched.</translation>
    </message>
    <message>
        <source>Seule l&apos;équipe qui a annoncé peut surcoincher.</source>
        <translation>Only the team that bid may surcoinche.</translation>
    </message>
    <message>
        <source>Chacun pour soi</source>
        <translation>Each for himself</translation>
    </message>
    <message>
        <source>Belote en équipes</source>
        <translation>Team belote</translation>
    </message>
    <message>
        <source>La partie en cours n&apos;a pas pu être reprise</source>
        <translation>The match under way could not be resumed</translation>
    </message>
    <message>
        <source>son journal est illisible.</source>
        <translation>its journal cannot be read.</translation>
    </message>
    <message>
        <source>son journal est vide.</source>
        <translation>its journal is empty.</translation>
    </message>
    <message>
        <source>son fichier n&apos;est pas un journal de partie.</source>
        <translation>its file is not a match journal.</translation>
    </message>
    <message>
        <source>son journal vient d&apos;une version plus récente du jeu.</source>
        <translation>its journal comes from a newer version of the game.</translation>
    </message>
    <message>
        <source>la fin de son journal est coupée.</source>
        <translation>the end of its journal is cut off.</translation>
    </message>
    <message>
        <source>la suite de son journal est abîmée.</source>
        <translation>the rest of its journal is damaged.</translation>
    </message>
    <message>
        <source>la suite de son journal ne se rejoue pas.</source>
        <translation>the rest of its journal does not play again.</translation>
    </message>
    <message>
        <source>La partie a été reprise jusqu&apos;à son action </source>
        <translation>The match was resumed up to its action </translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas cette carte.</source>
        <translation>You do not hold that card.</translation>
    </message>
    <message>
        <source>Il faut fournir : %1 est demandé.</source>
        <translation>You must follow suit: %1 is led.</translation>
    </message>
    <message>
        <source>Atout demandé : il faut jouer atout.</source>
        <translation>Trump is led: you must play trump.</translation>
    </message>
    <message>
        <source>Il faut monter : vous avez un atout plus fort que ceux du pli.</source>
        <translation>You must go higher: you have a trump higher than those on the trick.</translation>
    </message>
    <message>
        <source>Il faut jouer un atout plus fort que l&apos;atout demandé.</source>
        <translation>You must play a trump higher than the trump led.</translation>
    </message>
    <message>
        <source>Il faut couper : pas de %1, et votre partenaire ne tient pas le pli.</source>
        <translation>You must trump: no %1, and your partner does not hold the trick.</translation>
    </message>
    <message>
        <source>Pas de %1 : il faut couper avec un atout.</source>
        <translation>No %1: you must trump.</translation>
    </message>
    <message>
        <source>Il faut pisser : vous ne pouvez pas monter sur l&apos;atout adverse, mais vous devez jouer atout.</source>
        <translation>You must undertrump: you cannot go above the opponent&apos;s trump, but you must play trump.</translation>
    </message>
    <message>
        <source>Cette carte ne peut pas être jouée : il faut fournir, couper ou monter comme la règle le demande.</source>
        <translation>This card cannot be played: you must follow suit, trump or go higher as the rules require.</translation>
    </message>
    <message>
        <source>la couleur demandée</source>
        <translation>the suit led</translation>
    </message>
    <message>
        <source>La plus forte carte de la couleur demandée gagne le pli : votre As l&apos;emporte, et vous commencez le pli suivant. Hors atout, de la plus forte à la plus faible : As 11 points, Dix 10, Roi 4, Dame 3, Valet 2, puis 9, 8 et 7 à 0.</source>
        <translation>The highest card of the suit led wins the trick: your Ace takes it, and you lead the next trick. Outside trump, from the highest to the lowest: Ace 11 points, Ten 10, King 4, Queen 3, Jack 2, then 9, 8 and 7 at 0.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ce que la table annonce</source>
        <translation>What the table announces</translation>
    </message>
    <message>
        <source>As</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>Roi</source>
        <translation>King</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Valet</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Dix</source>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Neuf</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Huit</source>
        <translation>Eight</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Sans atout</source>
        <translation>No trump</translation>
    </message>
    <message>
        <source>Tout atout</source>
        <translation>All trump</translation>
    </message>
    <message>
        <source>atout </source>
        <translation>trump </translation>
    </message>
    <message>
        <source>En litige : %1 points</source>
        <translation>Held over: %1 points</translation>
    </message>
    <message>
        <source>Partie en %1 points</source>
        <translation>Match to %1 points</translation>
    </message>
    <message>
        <source>Donne n° %1 : </source>
        <translation>Deal %1: </translation>
    </message>
    <message>
        <source>Atout : </source>
        <translation>Trump: </translation>
    </message>
    <message>
        <source>Carte retournée : </source>
        <translation>Turned card: </translation>
    </message>
    <message>
        <source>Touches : F5 votre main, F6 le pli, F7 le dernier pli, F8 les scores, F9 la donne ; flèches gauche et droite les cartes jouables, Entrée pour jouer</source>
        <translation>Keys: F5 your hand, F6 the trick, F7 the last trick, F8 the scores, F9 the deal; left and right arrows the playable cards, Enter to play</translation>
    </message>
    <message>
        <source>Main de </source>
        <translation>Hand of </translation>
    </message>
    <message>
        <source>jouable</source>
        <translation>playable</translation>
    </message>
    <message>
        <source>non jouable</source>
        <translation>not playable</translation>
    </message>
    <message>
        <source>Votre main est vide.</source>
        <translation>Your hand is empty.</translation>
    </message>
    <message>
        <source>Votre main : </source>
        <translation>Your hand: </translation>
    </message>
    <message>
        <source> Jouables : </source>
        <translation> Playable: </translation>
    </message>
    <message>
        <source>Aucune carte sur le pli.</source>
        <translation>No card on the trick.</translation>
    </message>
    <message>
        <source>Pli en cours : </source>
        <translation>Current trick: </translation>
    </message>
    <message>
        <source>Pas encore de dernier pli.</source>
        <translation>No last trick yet.</translation>
    </message>
    <message>
        <source>Dernier pli : </source>
        <translation>Last trick: </translation>
    </message>
    <message>
        <source>. Pli pour </source>
        <translation>. Trick to </translation>
    </message>
    <message>
        <source>pris par </source>
        <translation>taken by </translation>
    </message>
    <message>
        <source>Belote pour </source>
        <translation>Belote for </translation>
    </message>
    <message>
        <source>À vous de jouer</source>
        <translation>Your turn to play</translation>
    </message>
    <message>
        <source>Pas de donne en cours.</source>
        <translation>No deal under way.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>l&apos;As</source>
        <translation>the Ace</translation>
    </message>
    <message>
        <source>le Roi</source>
        <translation>the King</translation>
    </message>
    <message>
        <source>la Dame</source>
        <translation>the Queen</translation>
    </message>
    <message>
        <source>le Valet</source>
        <translation>the Jack</translation>
    </message>
    <message>
        <source>le Dix</source>
        <translation>the Ten</translation>
    </message>
    <message>
        <source>le Neuf</source>
        <translation>the Nine</translation>
    </message>
    <message>
        <source>le Huit</source>
        <translation>the Eight</translation>
    </message>
    <message>
        <source>le Sept</source>
        <translation>the Seven</translation>
    </message>
    <message>
        <source>, %1 points espérés, %2 de plus %3.</source>
        <translation>, %1 points expected, %2 more %3.</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Pourquoi ?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>Niveaux</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Le niveau de chaque adversaire</source>
        <translation>Each opponent&apos;s level</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Chacun pour soi ou en équipes</source>
        <translation>Each for himself or in teams</translation>
    </message>
    <message>
        <source>Apprendre à jouer</source>
        <translation>Learn to play</translation>
    </message>
    <message>
        <source>Une leçon guidée sur des donnes préparées</source>
        <translation>A guided lesson on prepared deals</translation>
    </message>
    <message>
        <source>Conseil : </source>
        <translation>Advice: </translation>
    </message>
    <message>
        <source>, la seule carte permise.</source>
        <translation>, the only card allowed.</translation>
    </message>
    <message>
        <source>qu&apos;avec la meilleure autre carte</source>
        <translation>than with the best other card</translation>
    </message>
    <message>
        <source>passer</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>prendre</source>
        <translation>take</translation>
    </message>
    <message>
        <source>prendre à </source>
        <translation>take </translation>
    </message>
    <message>
        <source>%1 (%2 pts)</source>
        <translation>%1 (%2 pts)</translation>
    </message>
    <message>
        <source>Meilleurs choix : </source>
        <translation>Best choices: </translation>
    </message>
    <message>
        <source>
Les points sont l&apos;avance attendue de votre équipe sur l&apos;autre.</source>
        <translation>
The points are your team&apos;s expected lead over the other.</translation>
    </message>
    <message>
        <source>Conseil : passer</source>
        <translation>Advice: pass</translation>
    </message>
    <message>
        <source>qu&apos;en prenant</source>
        <translation>than by taking</translation>
    </message>
    <message>
        <source>Conseil : prendre</source>
        <translation>Advice: take</translation>
    </message>
    <message>
        <source>qu&apos;en passant</source>
        <translation>than by passing</translation>
    </message>
    <message>
        <source>Conseil : prendre à </source>
        <translation>Advice: take </translation>
    </message>
    <message>
        <source>qu&apos;avec le meilleur autre choix</source>
        <translation>than with the best other choice</translation>
    </message>
    <message>
        <source>Votre partenaire est maître du pli.</source>
        <translation>Your partner is master of the trick.</translation>
    </message>
    <message>
        <source>Cette carte est maître : aucune carte encore en jeu ne la bat dans sa couleur.</source>
        <translation>This card is master: no card still in play beats it in its suit.</translation>
    </message>
    <message>
        <source>Les atouts sont tombés : plus personne ne peut couper.</source>
        <translation>The trumps are out: nobody can trump any more.</translation>
    </message>
    <message>
        <source>Vous avez pris et les points de la donne sont en danger : gare au dedans.</source>
        <translation>You took and the deal&apos;s points are at risk: beware of going dedans.</translation>
    </message>
    <message>
        <source>
Les points : ce que vous pouvez espérer marquer dans la donne en jouant la carte.</source>
        <translation>
The points: what you can hope to score in the deal by playing the card.</translation>
    </message>
    <message>
        <source>Conseil : attendez votre tour de jouer une carte.</source>
        <translation>Advice: wait for your turn to play a card.</translation>
    </message>
    <message>
        <source>Les meilleurs choix de l&apos;expert et ce qu&apos;ils rapportent (touche R)</source>
        <translation>The expert&apos;s best choices and what they bring (key R)</translation>
    </message>
    <message>
        <source>Celle du bureau</source>
        <translation>The desktop&apos;s</translation>
    </message>
    <message>
        <source>Quorvane — Aide</source>
        <translation>Quorvane — Help</translation>
    </message>
    <message>
        <source>Niveaux des adversaires</source>
        <translation>Opponents&apos; levels</translation>
    </message>
    <message>
        <source>D&apos;accord</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tierce : trois cartes qui se suivent dans une couleur</source>
        <translation>Tierce: three cards in sequence in one suit</translation>
    </message>
    <message>
        <source>Cinquante : quatre cartes qui se suivent</source>
        <translation>Fifty: four cards in sequence</translation>
    </message>
    <message>
        <source>Cent : cinq cartes qui se suivent</source>
        <translation>Hundred: five cards in sequence</translation>
    </message>
    <message>
        <source>Carré de Valets</source>
        <translation>Four Jacks</translation>
    </message>
    <message>
        <source>Carré de Neuf</source>
        <translation>Four Nines</translation>
    </message>
    <message>
        <source>Carré d&apos;As</source>
        <translation>Four Aces</translation>
    </message>
    <message>
        <source>Carré de Dix</source>
        <translation>Four Tens</translation>
    </message>
    <message>
        <source>Carré de Rois</source>
        <translation>Four Kings</translation>
    </message>
    <message>
        <source>Carré de Dames</source>
        <translation>Four Queens</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Belote : le Roi et la Dame d&apos;atout&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Belote: the King and Queen of trump&lt;/td&gt;&lt;td&gt;%1&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Vous</source>
        <translation>You</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Les règles en tableaux&lt;/h1&gt;&lt;h2&gt;Rang et valeur des cartes&lt;/h2&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;À l&apos;atout&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;th&gt;Hors atout&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;p&gt;Du plus fort au plus faible. Les cartes d&apos;une donne valent %2 points.&lt;/p&gt;&lt;h2&gt;Les annonces&lt;/h2&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Annonce&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;/tr&gt;%3&lt;/table&gt;&lt;h2&gt;Le décompte d&apos;une donne&lt;/h2&gt;&lt;p&gt;Une donne de chaque jeu, jouée par le jeu lui-même.&lt;/p&gt;%4&lt;p&gt;&lt;a href=&quot;Quorvane.html&quot;&gt;Retour à l&apos;aide&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;The rules in tables&lt;/h1&gt;&lt;h2&gt;Rank and value of the cards&lt;/h2&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;In trump&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;th&gt;Not trump&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;p&gt;From the highest to the lowest. The cards of a deal are worth %2 points.&lt;/p&gt;&lt;h2&gt;The declarations&lt;/h2&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Declaration&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;/tr&gt;%3&lt;/table&gt;&lt;h2&gt;Counting a deal&lt;/h2&gt;&lt;p&gt;One deal of each game, played by the game itself.&lt;/p&gt;%4&lt;p&gt;&lt;a href=&quot;Quorvane_en.html&quot;&gt;Back to the help&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Remettre à zéro</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Augmente ou diminue les points</source>
        <translation>Raises or lowers the points</translation>
    </message>
    <message>
        <source>Points pour la partie</source>
        <translation>Points for the match</translation>
    </message>
    <message>
        <source>Une partie est en cours : la variante et les points choisis seront appliqués à la prochaine partie.</source>
        <translation>A match is under way: the variant and points chosen will apply to the next match.</translation>
    </message>
    <message>
        <source>Touche : </source>
        <translation>Key: </translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas de cartes en main.</source>
        <translation>You have no cards in hand.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas à vous de jouer.</source>
        <translation>It is not your turn to play.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez qu&apos;une carte.</source>
        <translation>You have only one card.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez que %1 cartes.</source>
        <translation>You have only %1 cards.</translation>
    </message>
    <message>
        <source>Touche : Entrée</source>
        <translation>Key: Enter</translation>
    </message>
    <message>
        <source>Touche : Échap</source>
        <translation>Key: Esc</translation>
    </message>
    <message>
        <source>VOUS</source>
        <translation>YOU</translation>
    </message>
    <message>
        <source>Quorvane — Apprendre à jouer</source>
        <translation>Quorvane — Learn to play</translation>
    </message>
    <message>
        <source>La donne se rejoue jusqu&apos;à l&apos;étape choisie…</source>
        <translation>The deal is played again up to the chosen step…</translation>
    </message>
    <message>
        <source>Lisez la consigne, puis appuyez sur « Continuer ».</source>
        <translation>Read the instruction, then press “Continue”.</translation>
    </message>
    <message>
        <source>Cette carte est permise, mais pour la leçon jouez la carte encadrée.</source>
        <translation>This card is allowed, but for the lesson play the framed card.</translation>
    </message>
    <message>
        <source>Pour la leçon, répondez « Oui ».</source>
        <translation>For the lesson, answer “Yes”.</translation>
    </message>
    <message>
        <source>Pour la leçon, répondez « Non ».</source>
        <translation>For the lesson, answer “No”.</translation>
    </message>
    <message>
        <source>Pour la leçon, choisissez %1.</source>
        <translation>For the lesson, choose %1.</translation>
    </message>
    <message>
        <source>Pour la leçon, annoncez « %1 ».</source>
        <translation>For the lesson, bid “%1”.</translation>
    </message>
    <message>
        <source> Les cartes permises sont éclairées.</source>
        <translation> The cards allowed are lit.</translation>
    </message>
    <message>
        <source>%1 (touche %2)</source>
        <translation>%1 (key %2)</translation>
    </message>
    <message>
        <source>Répondez d&apos;abord à la fenêtre ouverte sur la table.</source>
        <translation>First answer the window open on the table.</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>L&apos;étape suivante</source>
        <translation>The next step</translation>
    </message>
    <message>
        <source>Étape précédente</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Revenir à l&apos;étape d&apos;avant</source>
        <translation>Go back to the step before</translation>
    </message>
    <message>
        <source>Rejouer la donne</source>
        <translation>Replay the deal</translation>
    </message>
    <message>
        <source>Recommencer cette donne</source>
        <translation>Start this deal again</translation>
    </message>
    <message>
        <source>Quitter la leçon</source>
        <translation>Leave the lesson</translation>
    </message>
    <message>
        <source>Retrouver la table</source>
        <translation>Return to the table</translation>
    </message>
    <message>
        <source>Leçon — étape %1 sur %2</source>
        <translation>Lesson — step %1 of %2</translation>
    </message>
    <message>
        <source>Les images des cartes sont introuvables (%1).
Installez le paquet %2, puis relancez le jeu.</source>
        <translation>The card pictures cannot be found (%1).
Install the package %2, then start the game again.</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Vous et %1</source>
        <translation>You and %1</translation>
    </message>
    <message>
        <source>Cliquez ou appuyez sur Échap pour fermer</source>
        <translation>Click or press Esc to close</translation>
    </message>
    <message>
        <source>Joueur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Der</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Annonces</source>
        <translation>Declar.</translation>
    </message>
    <message>
        <source>Belote</source>
        <translation>Belote</translation>
    </message>
    <message>
        <source>Capot</source>
        <translation>Capot</translation>
    </message>
    <message>
        <source>Contrat</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Annonces de %1 : %2</source>
        <translation>Declarations of %1: %2</translation>
    </message>
    <message>
        <source>Clic ou Échap pour fermer</source>
        <translation>Click or Esc to close</translation>
    </message>
    <message>
        <source>Cliquez pour revenir au jeu</source>
        <translation>Click to return to the game</translation>
    </message>
    <message>
        <source>Dernier pli</source>
        <translation>Last trick</translation>
    </message>
    <message>
        <source>%1 gagne la partie !</source>
        <translation>%1 wins the match!</translation>
    </message>
    <message>
        <source>Vous gagnez la partie avec %1 !</source>
        <translation>You win the match with %1!</translation>
    </message>
    <message>
        <source>%1 gagnent la partie !</source>
        <translation>%1 win the match!</translation>
    </message>
    <message>
        <source>Montrer les cartes jouables</source>
        <translation>Show the playable cards</translation>
    </message>
    <message>
        <source>&amp;Dernier pli</source>
        <translation>&amp;Last trick</translation>
    </message>
    <message>
        <source>Revoir le dernier pli (Alt+D)</source>
        <translation>See the last trick again (Alt+L)</translation>
    </message>
    <message>
        <source>&amp;Feuille de marque</source>
        <translation>&amp;Score sheet</translation>
    </message>
    <message>
        <source>Toutes les donnes de la partie (Alt+F)</source>
        <translation>Every deal of the match (Alt+S)</translation>
    </message>
    <message>
        <source>Donne</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>Preneur</source>
        <translation>Taker</translation>
    </message>
    <message>
        <source>Feuille de marque</source>
        <translation>Score sheet</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier la feuille comme texte</source>
        <translation>Copy the sheet as text</translation>
    </message>
    <message>
        <source> joue…</source>
        <translation> plays…</translation>
    </message>
    <message>
        <source> passe</source>
        <translation> passes</translation>
    </message>
    <message>
        <source> prend à </source>
        <translation> takes </translation>
    </message>
    <message>
        <source>Personne ne prend : les cartes sont redistribuées.</source>
        <translation>Nobody takes: the cards are dealt again.</translation>
    </message>
    <message>
        <source> prend, </source>
        <translation> takes, </translation>
    </message>
    <message>
        <source> refusé. </source>
        <translation> refused. </translation>
    </message>
    <message>
        <source>Score des équipes : %1 %2, %3 %4</source>
        <translation>Team scores: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>En tête : </source>
        <translation>Leading: </translation>
    </message>
    <message>
        <source>Score des équipes</source>
        <translation>Team scores</translation>
    </message>
    <message>
        <source>Votre partenaire</source>
        <translation>Your partner</translation>
    </message>
    <message>
        <source>Pli pour %1
%2 points</source>
        <translation>Trick to %1
%2 points</translation>
    </message>
    <message>
        <source>Je
passe</source>
        <translation>I
pass</translation>
    </message>
    <message>
        <source>Cliquez sur la couleur où vous voulez aller</source>
        <translation>Click the suit you want to go to</translation>
    </message>
    <message>
        <source>Le fichier des statistiques était abîmé : il a été mis de côté et les statistiques repartent de zéro.</source>
        <translation>The statistics file was damaged: it was put aside and the statistics start again from zero.</translation>
    </message>
    <message>
        <source>Reprendre la partie en cours ?</source>
        <translation>Resume the match under way?</translation>
    </message>
    <message>
        <source>La partie ne pourra pas être reprise après une interruption : son journal ne peut pas être écrit dans %1.</source>
        <translation>The match cannot be resumed after an interruption: its journal cannot be written in %1.</translation>
    </message>
    <message>
        <source>Les statistiques n&apos;ont pas pu être enregistrées dans %1.</source>
        <translation>The statistics could not be saved in %1.</translation>
    </message>
    <message>
        <source>%1, en %2 points
%3</source>
        <translation>%1, to %2 points
%3</translation>
    </message>
    <message>
        <source>Clic sur les flêches pour + ou -</source>
        <translation>Click the arrows for + or -</translation>
    </message>
    <message>
        <source>    BELOTE</source>
        <translation>    BELOTE</translation>
    </message>
    <message>
        <source>ATOUT</source>
        <translation>TRUMP</translation>
    </message>
    <message>
        <source> ANNONCES</source>
        <translation> DECLARATIONS</translation>
    </message>
    <message>
        <source>Remise à zéro</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>  Aide</source>
        <translation>  Help</translation>
    </message>
    <message>
        <source>Un minimum d&apos;aide</source>
        <translation>A little help</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tirer sa révérence</source>
        <translation>Take a bow and leave</translation>
    </message>
    <message>
        <source>Mettre Animation</source>
        <translation>Animation on</translation>
    </message>
    <message>
        <source>Oter le Son</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Mettre ou retirer le son</source>
        <translation>Turn the sound on or off</translation>
    </message>
    <message>
        <source>  Points pour cette partie =</source>
        <translation>  Points for this match =</translation>
    </message>
    <message>
        <source>Vos parties gagnées, vos contrats, vos capots</source>
        <translation>Your matches won, your contracts, your capots</translation>
    </message>
    <message>
        <source>  Cliquer sur les flêches pour + ou -   Î</source>
        <translation>  Click the arrows for + or -   Î</translation>
    </message>
    <message>
        <source>FACULTATIF! mais si vous le désirez:</source>
        <translation>OPTIONAL! but if you wish:</translation>
    </message>
    <message>
        <source>Vous pouvez changer: Son, Fond, Animation.</source>
        <translation>You can change: Sound, Background, Animation.</translation>
    </message>
    <message>
        <source>Entrez votre nom 8 lettres max</source>
        <translation>Enter your name, 8 letters max</translation>
    </message>
    <message>
        <source>Cochez cette case si vous désirez avoir le Son</source>
        <translation>Tick this box if you want the Sound</translation>
    </message>
    <message>
        <source>Cochez cette case si vous désirez l&apos; Animation</source>
        <translation>Tick this box if you want the Animation</translation>
    </message>
    <message>
        <source>Entrez un nombre de Points pour la partie</source>
        <translation>Enter a number of Points for the match</translation>
    </message>
    <message>
        <source>Charger 1 image de fond 1280x800 de préférence</source>
        <translation>Load a background picture, 1280x800 preferably</translation>
    </message>
    <message>
        <source>Choisir un motif ou le transparent</source>
        <translation>Choose a pattern or the transparent one</translation>
    </message>
    <message>
        <source>Panneau de </source>
        <translation>Panel of </translation>
    </message>
    <message>
        <source>Tapis</source>
        <translation>Cloth</translation>
    </message>
    <message>
        <source>Votre panneau : score, annonces, valeur de la carte, total</source>
        <translation>Your panel: score, declarations, card value, total</translation>
    </message>
    <message>
        <source>Informations de la donne</source>
        <translation>The deal&apos;s news</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Options de la partie</source>
        <translation>Match options</translation>
    </message>
    <message>
        <source>Conseil d&apos;un expert</source>
        <translation>An expert&apos;s advice</translation>
    </message>
    <message>
        <source>Votre nom</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Points pour cette partie</source>
        <translation>Points for this match</translation>
    </message>
    <message>
        <source>Plus ou moins 100 points</source>
        <translation>100 points more or less</translation>
    </message>
    <message>
        <source>Impossible de relancer le jeu.</source>
        <translation>The game cannot be started again.</translation>
    </message>
    <message>
        <source>Abandonner la partie en cours ?
</source>
        <translation>Give up the match under way?
</translation>
    </message>
    <message>
        <source>Agrandir ou réduire la table (Ctrl+Plus, Ctrl+Moins, F11 plein écran)</source>
        <translation>Enlarge or shrink the table (Ctrl+Plus, Ctrl+Minus, F11 full screen)</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>Le nombre de points doit être un nombre entier entre 200 et 10000.</source>
        <translation>The number of points must be a whole number between 200 and 10000.</translation>
    </message>
    <message>
        <source>Désolé!...Vous n&apos;avez pas de carte sonore.!</source>
        <translation>Sorry! You have no sound card.</translation>
    </message>
    <message>
        <source>Remettre les statistiques à zéro ?</source>
        <translation>Reset the statistics to zero?</translation>
    </message>
    <message>
        <source>  Oter le Son</source>
        <translation>  Sound off</translation>
    </message>
    <message>
        <source>Mettre le Son</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Oter l&apos; Animation</source>
        <translation>Animation off</translation>
    </message>
    <message>
        <source>Animation activée.</source>
        <translation>Animation on.</translation>
    </message>
    <message>
        <source>Animation innactive.</source>
        <translation>Animation off.</translation>
    </message>
    <message>
        <source>Charger une image de fond</source>
        <translation>Load a background picture</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Impossible de lire cette image : </source>
        <translation>This picture cannot be read: </translation>
    </message>
    <message>
        <source>Impossible de lancer InternetExplorer.</source>
        <translation>The help browser cannot be started.</translation>
    </message>
    <message>
        <source>Etes-vous sur de vouloir quitter?</source>
        <translation>Are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Le son est actif.</source>
        <translation>The sound is on.</translation>
    </message>
    <message>
        <source>Le son est innactif.</source>
        <translation>The sound is off.</translation>
    </message>
    <message>
        <source>Erreur : </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>     CHOIX</source>
        <translation>     CHOICE</translation>
    </message>
    <message>
        <source>L&apos;enchère que ferait un expert (touche ?)</source>
        <translation>The bid an expert would make (key ?)</translation>
    </message>
    <message>
        <source>Touches : C Coeur, K Carreau, P Pique, T Trèfle, Échap je passe, ? conseil, R pourquoi</source>
        <translation>Keys: C Hearts, K Diamonds, P Spades, T Clubs, Esc I pass, ? advice, R why</translation>
    </message>
    <message>
        <source>Couleur de l&apos;atout (↑ ↓ ou sa lettre)</source>
        <translation>Trump suit (↑ ↓ or its letter)</translation>
    </message>
    <message>
        <source>♥ Coeur (C)</source>
        <translation>♥ Hearts (C)</translation>
    </message>
    <message>
        <source>Coeur, touche C</source>
        <translation>Hearts, key C</translation>
    </message>
    <message>
        <source>♦ Carreau (K)</source>
        <translation>♦ Diamonds (K)</translation>
    </message>
    <message>
        <source>Carreau, touche K</source>
        <translation>Diamonds, key K</translation>
    </message>
    <message>
        <source>♠ Pique (P)</source>
        <translation>♠ Spades (P)</translation>
    </message>
    <message>
        <source>Pique, touche P</source>
        <translation>Spades, key P</translation>
    </message>
    <message>
        <source>♣ Trèfle (T)</source>
        <translation>♣ Clubs (T)</translation>
    </message>
    <message>
        <source>Trèfle, touche T</source>
        <translation>Clubs, key T</translation>
    </message>
    <message>
        <source>Sans atout (A)</source>
        <translation>No trump (A)</translation>
    </message>
    <message>
        <source>Sans atout : aucune couleur n&apos;est atout, l&apos;As est la plus forte carte (↑ ↓ ou A)</source>
        <translation>No trump: no suit is trump, the Ace is the highest card (↑ ↓ or A)</translation>
    </message>
    <message>
        <source>Sans atout, touche A</source>
        <translation>No trump, key A</translation>
    </message>
    <message>
        <source>Tout atout (U)</source>
        <translation>All trump (U)</translation>
    </message>
    <message>
        <source>Tout atout : chaque couleur est atout, le Valet puis le Neuf en tête (↑ ↓ ou U)</source>
        <translation>All trump: every suit is trump, the Jack then the Nine highest (↑ ↓ or U)</translation>
    </message>
    <message>
        <source>Tout atout, touche U</source>
        <translation>All trump, key U</translation>
    </message>
    <message>
        <source>Conseil : %1 (avance attendue : %2 points)</source>
        <translation>Advice: %1 (expected lead: %2 points)</translation>
    </message>
    <message>
        <source>Enchères</source>
        <translation>Bidding</translation>
    </message>
    <message>
        <source>Touches : ← → la valeur, ↑ ↓ ou C, K, P, T la couleur, A sans atout, U tout atout, Entrée annonce, Échap passe, O coinche, S surcoinche, ? conseil, R pourquoi, Tab d&apos;un bouton à l&apos;autre</source>
        <translation>Keys: ← → the value, ↑ ↓ or C, K, P, T the suit, A no trump, U all trump, Enter bids, Esc passes, O coinche, S surcoinche, ? advice, R why, Tab from one button to the next</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enchères : à vous de parler&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bidding: your turn to bid&lt;/b&gt;</translation>
    </message>
    <message>
        <source>L&apos;enchère que ferait un expert et les points qu&apos;il en attend (touche ?)</source>
        <translation>The bid an expert would make and the points he expects from it (key ?)</translation>
    </message>
    <message>
        <source>Les annonces de chacun, tour par tour</source>
        <translation>Everyone&apos;s bids, round by round</translation>
    </message>
    <message>
        <source>Valeur de l&apos;annonce (← →)</source>
        <translation>Value of the bid (← →)</translation>
    </message>
    <message>
        <source>Annoncer</source>
        <translation>Bid</translation>
    </message>
    <message>
        <source>Annonce la valeur et la couleur choisies (Entrée)</source>
        <translation>Bids the value and suit chosen (Enter)</translation>
    </message>
    <message>
        <source>Passer</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Je passe (Échap)</source>
        <translation>I pass (Esc)</translation>
    </message>
    <message>
        <source>Coinche</source>
        <translation>Coinche</translation>
    </message>
    <message>
        <source>Coinche l&apos;annonce adverse : elle compte double (O)</source>
        <translation>Coinches the opponents&apos; bid: it counts double (O)</translation>
    </message>
    <message>
        <source>Surcoinche</source>
        <translation>Surcoinche</translation>
    </message>
    <message>
        <source>Surcoinche la coinche adverse : l&apos;annonce compte quadruple (S)</source>
        <translation>Surcoinches the opponents&apos; coinche: the bid counts four times (S)</translation>
    </message>
    <message>
        <source>Coincher double les points du contrat ; surcoincher les quadruple.</source>
        <translation>A coinche doubles the contract&apos;s points; a surcoinche multiplies them by four.</translation>
    </message>
    <message>
        <source>Aucune annonce n&apos;est plus possible.</source>
        <translation>No bid is possible any more.</translation>
    </message>
    <message>
        <source>Votre annonce : %1, choisissez la couleur.</source>
        <translation>Your bid: %1, choose the suit.</translation>
    </message>
    <message>
        <source>Votre annonce : %1</source>
        <translation>Your bid: %1</translation>
    </message>
    <message>
        <source>Votre annonce : </source>
        <translation>Your bid: </translation>
    </message>
    <message>
        <source>Annonce de %1 : </source>
        <translation>Bid of %1: </translation>
    </message>
    <message>
        <source>Contrat, </source>
        <translation>Contract, </translation>
    </message>
    <message>
        <source> coinché</source>
        <translation> coinched</translation>
    </message>
    <message>
        <source> surcoinché</source>
        <translation> surcoinched</translation>
    </message>
    <message>
        <source> chuté</source>
        <translation> failed</translation>
    </message>
    <message>
        <source>Contrats chutés</source>
        <translation>Contracts failed</translation>
    </message>
    <message>
        <source>Coinches</source>
        <translation>Coinches</translation>
    </message>
    <message>
        <source>Surcoinches</source>
        <translation>Surcoinches</translation>
    </message>
    <message>
        <source>Donne n° %1 : %2</source>
        <translation>Deal %1: %2</translation>
    </message>
    <message>
        <source>CAPOT</source>
        <translation>CAPOT</translation>
    </message>
    <message>
        <source>fait</source>
        <translation>made</translation>
    </message>
    <message>
        <source>chuté</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>%1 ont fait leur contrat : ils marquent %2 points.</source>
        <translation>%1 made their contract: they score %2 points.</translation>
    </message>
    <message>
        <source>%1 sont chutés : %2 marquent %3 points.</source>
        <translation>%1 failed: %2 score %3 points.</translation>
    </message>
    <message>
        <source>chutés</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Le contrat est fait : avec leurs plis et leur belote, les preneurs ont au moins les %1 points annoncés. Chaque équipe marque ses points, et les preneurs la valeur du contrat en plus.</source>
        <translation>The contract is made: with their tricks and their belote, the takers have at least the %1 points bid. Each team scores its points, and the takers the contract&apos;s value besides.</translation>
    </message>
    <message>
        <source>Le contrat est chuté : les preneurs n&apos;ont pas les %1 points annoncés. Ils ne marquent que leur belote ; les défenseurs marquent 160 et la valeur du contrat.</source>
        <translation>The contract failed: the takers do not have the %1 points bid. They score only their belote; the defenders score 160 and the contract&apos;s value.</translation>
    </message>
    <message>
        <source>Atout</source>
        <translation>Trump</translation>
    </message>
    <message>
        <source> DEDANS</source>
        <translation> DEDANS</translation>
    </message>
    <message>
        <source>DEDANS</source>
        <translation>DEDANS</translation>
    </message>
    <message>
        <source>litige</source>
        <translation>held over</translation>
    </message>
    <message>
        <source>%1 est DEDANS : %2 points passent à %3.</source>
        <translation>%1 is DEDANS: %2 points go to %3.</translation>
    </message>
    <message>
        <source>%1 est DEDANS, mais personne n&apos;est seul en tête : rien ne passe.</source>
        <translation>%1 is DEDANS, but nobody leads alone: nothing goes across.</translation>
    </message>
    <message>
        <source>Égalité en tête : %1 points de %2 restent en litige.</source>
        <translation>Tie at the top: %1 points of %2 are held over.</translation>
    </message>
    <message>
        <source>%1 remporte les %2 points en litige.</source>
        <translation>%1 wins the %2 points held over.</translation>
    </message>
    <message>
        <source>%1 a fait son contrat.</source>
        <translation>%1 made his contract.</translation>
    </message>
    <message>
        <source> Der : pas de dix de der, un joueur n&apos;a fait aucun pli.</source>
        <translation> Last: no ten for the last trick, a player made no trick.</translation>
    </message>
    <message>
        <source>%1 contre %2 (%3%4)</source>
        <translation>%1 to %2 (%3%4)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Parties jouées : %1&lt;/b&gt;&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Matches played: %1&lt;/b&gt;&lt;/p&gt;&lt;table cellspacing=&quot;6&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Meilleure partie : %1&lt;br&gt;Pire partie : %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Best match: %1&lt;br&gt;Worst match: %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parties gagnées</source>
        <translation>Matches won</translation>
    </message>
    <message>
        <source>Points par main</source>
        <translation>Points per deal</translation>
    </message>
    <message>
        <source>Contrats pris</source>
        <translation>Contracts taken</translation>
    </message>
    <message>
        <source>Contrats réussis</source>
        <translation>Contracts made</translation>
    </message>
    <message>
        <source>Capots</source>
        <translation>Capots</translation>
    </message>
    <message>
        <source>Dedans</source>
        <translation>Contracts failed (dedans)</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Personne en tête</source>
        <translation>Nobody leads</translation>
    </message>
    <message>
        <source>À égalité en tête : </source>
        <translation>Tied at the top: </translation>
    </message>
    <message>
        <source>marquez</source>
        <translation>score</translation>
    </message>
    <message>
        <source>marque</source>
        <translation>scores</translation>
    </message>
    <message>
        <source>marquent</source>
        <translation>score</translation>
    </message>
    <message>
        <source>êtes</source>
        <translation>are</translation>
    </message>
    <message>
        <source>est</source>
        <translation>is</translation>
    </message>
    <message>
        <source>sont</source>
        <translation>are</translation>
    </message>
    <message>
        <source> et</source>
        <translation> and</translation>
    </message>
    <message>
        <source>faites votre contrat et marquez</source>
        <translation>make your contract and score</translation>
    </message>
    <message>
        <source>font leur contrat et marquent</source>
        <translation>make their contract and score</translation>
    </message>
    <message>
        <source> ; %1 points restent en litige</source>
        <translation>; %1 points are held over</translation>
    </message>
    <message>
        <source>vous et %1</source>
        <translation>you and %1</translation>
    </message>
    <message>
        <source>Scores : </source>
        <translation>Scores: </translation>
    </message>
    <message>
        <source>vous</source>
        <translation>you</translation>
    </message>
    <message>
        <source>dedans</source>
        <translation>dedans</translation>
    </message>
    <message>
        <source> CAPOT</source>
        <translation> CAPOT</translation>
    </message>
    <message>
        <source> litige</source>
        <translation> held over</translation>
    </message>
    <message>
        <source>Équipe</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>%1 sont DEDANS : %2 marquent %3 points.</source>
        <translation>%1 are DEDANS: %2 score %3 points.</translation>
    </message>
    <message>
        <source>Égalité : %1 points de %2 restent en litige.</source>
        <translation>Tie: %1 points of %2 are held over.</translation>
    </message>
    <message>
        <source>%1 ont fait leur contrat.</source>
        <translation>%1 made their contract.</translation>
    </message>
    <message>
        <source>%1 remportent les %2 points en litige.</source>
        <translation>%1 win the %2 points held over.</translation>
    </message>
    <message>
        <source>%1 et %2 %3</source>
        <translation>%1 and %2 %3</translation>
    </message>
    <message>
        <source>Donne n° %1 : %2 a pris à %3</source>
        <translation>Deal %1: %2 took %3</translation>
    </message>
    <message>
        <source>Contrat de </source>
        <translation>Contract of </translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Quatre couleurs</source>
        <translation>Four colours</translation>
    </message>
    <message>
        <source>Coeur rouge, Carreau bleu, Trèfle vert, Pique noir</source>
        <translation>Hearts red, Diamonds blue, Clubs green, Spades black</translation>
    </message>
    <message>
        <source>Grandes cartes</source>
        <translation>Large cards</translation>
    </message>
    <message>
        <source>Votre main et le pli dessinés plus grands</source>
        <translation>Your hand and the trick drawn larger</translation>
    </message>
    <message>
        <source>Contraste élevé</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Chaque texte de la table sur un fond uni et sombre</source>
        <translation>Every text of the table on a plain dark ground</translation>
    </message>
    <message>
        <source>Lire à voix haute</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Le jeu dit lui-même ce qui se passe à la table (F5 à F9 : la main, le pli, le dernier pli, les scores, la donne)</source>
        <translation>The game itself says what happens at the table (F5 to F9: the hand, the trick, the last trick, the scores, the deal)</translation>
    </message>
    <message>
        <source>Classique</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>La langue du jeu, dès son prochain lancement</source>
        <translation>The game&apos;s language, from its next start</translation>
    </message>
    <message>
        <source>Quorvane.html</source>
        <translation>Quorvane_en.html</translation>
    </message>
    <message>
        <source>Plis</source>
        <comment>column of the hand&apos;s account</comment>
        <translation>Tr.</translation>
    </message>
    <message>
        <source>Jouer en réseau</source>
        <translation>Play over the network</translation>
    </message>
    <message>
        <source>Créer une table pour vos amis ou rejoindre la leur</source>
        <translation>Open a table for your friends or join theirs</translation>
    </message>
    <message>
        <source>prendre ou passer</source>
        <translation>take or pass</translation>
    </message>
    <message>
        <source>choisir une couleur ou passer</source>
        <translation>choose a suit or pass</translation>
    </message>
    <message>
        <source>annoncer</source>
        <translation>bid</translation>
    </message>
    <message>
        <source>jouer une carte</source>
        <translation>play a card</translation>
    </message>
    <message>
        <source>Table en réseau</source>
        <translation>Network table</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Seat %1</translation>
    </message>
    <message>
        <source>Atout : %1, pris par %2</source>
        <translation>Trump: %1, taken by %2</translation>
    </message>
    <message>
        <source>Contrat : %1 points, mise x%2</source>
        <translation>Contract: %1 points, stake x%2</translation>
    </message>
    <message>
        <source>Scores :</source>
        <translation>Scores:</translation>
    </message>
    <message>
        <source>Pli %1 sur 8</source>
        <translation>Trick %1 of 8</translation>
    </message>
    <message>
        <source>La partie va commencer.</source>
        <translation>The match is about to start.</translation>
    </message>
    <message>
        <source>Les autres jouent.</source>
        <translation>The others are playing.</translation>
    </message>
    <message>
        <source>À vous de %1.</source>
        <translation>Your turn to %1.</translation>
    </message>
    <message>
        <source>À %1 de %2.</source>
        <translation>%1&apos;s turn to %2.</translation>
    </message>
    <message>
        <source> (partenaire)</source>
        <translation> (partner)</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas à vous de jouer une carte.</source>
        <translation>It is not your turn to play a card.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas jouer cette carte maintenant.</source>
        <translation>You cannot play this card now.</translation>
    </message>
    <message>
        <source>Impossible de joindre la table à cette adresse : vérifiez-la, et que la table est bien ouverte.</source>
        <translation>The table cannot be reached at this address: check it, and check that the table is open.</translation>
    </message>
    <message>
        <source>La connexion avec la table est coupée.</source>
        <translation>The connection with the table is lost.</translation>
    </message>
    <message>
        <source>Votre nom doit compter de 1 à %1 caractères imprimables.</source>
        <translation>Your name must have 1 to %1 printable characters.</translation>
    </message>
    <message>
        <source>La partie est finie.</source>
        <translation>The match is over.</translation>
    </message>
    <message>
        <source>Créer une table</source>
        <translation>Open a table</translation>
    </message>
    <message>
        <source>Variante :</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Points de la partie :</source>
        <translation>Points of the match:</translation>
    </message>
    <message>
        <source>Niveau de l&apos;ordinateur, place %1 :</source>
        <translation>Computer&apos;s level, seat %1:</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Ouvrir la table aux autres machines du réseau</source>
        <translation>Open the table to the other machines of the network</translation>
    </message>
    <message>
        <source>Créer la table</source>
        <translation>Open the table</translation>
    </message>
    <message>
        <source>Rejoindre une table</source>
        <translation>Join a table</translation>
    </message>
    <message>
        <source>Adresse :</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Code de la table :</source>
        <translation>Table code:</translation>
    </message>
    <message>
        <source>Rejoindre la table</source>
        <translation>Join the table</translation>
    </message>
    <message>
        <source>Reprendre ma place</source>
        <translation>Take my seat back</translation>
    </message>
    <message>
        <source>Reprendre ma place à la table %1 (%2)</source>
        <translation>Take my seat back at table %1 (%2)</translation>
    </message>
    <message>
        <source>L&apos;adresse de la table n&apos;est pas valable : écrivez-la comme 192.168.1.20:45678.</source>
        <translation>The table&apos;s address is not valid: write it like 192.168.1.20:45678.</translation>
    </message>
    <message>
        <source>Écrivez le code de la table que l&apos;hôte vous a donné.</source>
        <translation>Write the table code the host gave you.</translation>
    </message>
    <message>
        <source>Échanger</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Commencer la partie</source>
        <translation>Start the match</translation>
    </message>
    <message>
        <source>Place %1 :</source>
        <translation>Seat %1:</translation>
    </message>
    <message>
        <source>Échanger les joueurs de la</source>
        <translation>Swap the players of</translation>
    </message>
    <message>
        <source>et de la</source>
        <translation>and of</translation>
    </message>
    <message>
        <source>Pour vous rejoindre, vos amis choisissent « Rejoindre une table » avec l&apos;adresse &lt;b&gt;%1&lt;/b&gt; et le code de la table : &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>To join you, your friends choose “Join a table” with the address &lt;b&gt;%1&lt;/b&gt; and the table code: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Vous êtes à la place %1 et vous ouvrez la table : placez les joueurs puis commencez la partie.</source>
        <translation>You are at seat %1 and you host the table: place the players, then start the match.</translation>
    </message>
    <message>
        <source>Vous êtes à la place %1. La partie commence quand l&apos;hôte le décide.</source>
        <translation>You are at seat %1. The match starts when the host decides.</translation>
    </message>
    <message>
        <source> (ordinateur)</source>
        <translation> (computer)</translation>
    </message>
    <message>
        <source> (absent)</source>
        <translation> (away)</translation>
    </message>
    <message>
        <source>, équipe des places 1 et 3</source>
        <translation>, team of seats 1 and 3</translation>
    </message>
    <message>
        <source>, équipe des places 2 et 4</source>
        <translation>, team of seats 2 and 4</translation>
    </message>
    <message>
        <source>Ce que dit la table</source>
        <translation>What the table says</translation>
    </message>
    <message>
        <source>La partie est finie : %1 la gagne.</source>
        <translation>The match is over: %1 wins it.</translation>
    </message>
    <message>
        <source>La partie est finie : %1 et %2 la gagnent.</source>
        <translation>The match is over: %1 and %2 win it.</translation>
    </message>
    <message>
        <source>Enchère</source>
        <translation>Bid</translation>
    </message>
    <message>
        <source>Enchères : </source>
        <translation>Bids: </translation>
    </message>
    <message>
        <source>, jouable</source>
        <translation>, playable</translation>
    </message>
    <message>
        <source>Votre main : %1.</source>
        <translation>Your hand: %1.</translation>
    </message>
    <message>
        <source>Le pli : %1.</source>
        <translation>The trick: %1.</translation>
    </message>
    <message>
        <source>Sans limite</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Temps par coup :</source>
        <translation>Time per turn:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Combien de temps un joueur parti garde sa place pour revenir</source>
        <translation>How long a player who left keeps his seat to come back</translation>
    </message>
    <message>
        <source>Place gardée :</source>
        <translation>Seat kept:</translation>
    </message>
    <message>
        <source>sans limite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Temps par coup : %1. Place gardée : %2 min.</source>
        <translation>Time per turn: %1. Seat kept: %2 min.</translation>
    </message>
    <message>
        <source>Prendre</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Votre table ne peut pas rouvrir : le port %1 est pris par un autre programme. Fermez-le, puis reprenez votre place.</source>
        <translation>Your table cannot open again: port %1 is taken by another program. Close it, then take your seat back.</translation>
    </message>
    <message>
        <source>La partie est gagnée ! Entrée, clic ou Échap : le vainqueur, puis une autre partie ?</source>
        <translation>The match is won! Enter, click or Esc: the winner, then another match?</translation>
    </message>
    <message>
        <source>Preneur : %1, %2</source>
        <translation>Taker: %1, %2</translation>
    </message>
    <message>
        <source>Contrat : %1, %2</source>
        <translation>Contract: %1, %2</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>%1 a été refusé au premier tour : choisissez une autre couleur ou passez.</source>
        <translation>%1 was turned down in the first round: choose another suit or pass.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Contrat : %1.&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Équipe&lt;/th&gt;&lt;th&gt;Plis&lt;/th&gt;&lt;th&gt;Points des plis, dix de der compris&lt;/th&gt;&lt;th&gt;Belote&lt;/th&gt;&lt;th&gt;Calcul&lt;/th&gt;&lt;th&gt;Marqué&lt;/th&gt;&lt;/tr&gt;%2&lt;/table&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;p&gt;Contract: %1.&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Team&lt;/th&gt;&lt;th&gt;Tricks&lt;/th&gt;&lt;th&gt;Trick points, last trick&apos;s ten included&lt;/th&gt;&lt;th&gt;Belote&lt;/th&gt;&lt;th&gt;Sum&lt;/th&gt;&lt;th&gt;Scored&lt;/th&gt;&lt;/tr&gt;%2&lt;/table&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Preneur : %1, atout %2.&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;%3&lt;/th&gt;&lt;th&gt;Plis&lt;/th&gt;&lt;th&gt;Points des plis&lt;/th&gt;&lt;th&gt;Dix de der&lt;/th&gt;&lt;th&gt;Annonces et belote&lt;/th&gt;&lt;th&gt;Calcul&lt;/th&gt;&lt;th&gt;Marqué&lt;/th&gt;&lt;/tr&gt;%4&lt;/table&gt;</source>
        <translation>&lt;p&gt;Taker: %1, trump %2.&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;%3&lt;/th&gt;&lt;th&gt;Tricks&lt;/th&gt;&lt;th&gt;Trick points&lt;/th&gt;&lt;th&gt;Last trick&apos;s ten&lt;/th&gt;&lt;th&gt;Declarations and belote&lt;/th&gt;&lt;th&gt;Sum&lt;/th&gt;&lt;th&gt;Scored&lt;/th&gt;&lt;/tr&gt;%4&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Calcul : %1 %2</source>
        <translation>Sum: %1 %2</translation>
    </message>
    <message>
        <source>La carte que jouerait un expert (touche ? ou C)</source>
        <translation>The card an expert would play (key ? or C)</translation>
    </message>
    <message>
        <source>Les meilleurs choix de l&apos;expert et ce qu&apos;ils rapportent (touche R ou P)</source>
        <translation>The expert&apos;s best choices and what they bring (key R or P)</translation>
    </message>
    <message>
        <source>%1 points, l&apos;usage de cette variante : changez-les si vous voulez.</source>
        <translation>%1 points, the usual for this variant: change them if you wish.</translation>
    </message>
    <message>
        <source>%1 points, les vôtres.</source>
        <translation>%1 points, your own.</translation>
    </message>
    <message>
        <source>À VOUS DE JOUER</source>
        <translation>YOUR TURN TO PLAY</translation>
    </message>
    <message>
        <source>L&apos;enchère que ferait un expert (touche ? ou C)</source>
        <translation>The bid an expert would make (key ? or C)</translation>
    </message>
    <message>
        <source>Usage : quorvane [option]
Quorvane Belote, la belote contre CESAR, MARIUS et PANISSE.

  --langue en|fr   le jeu en anglais ou en français
  --apprendre      la leçon « Apprendre à jouer » d&apos;abord
  --data-folder    écrit le dossier des sons et de la page d&apos;aide
  --help           écrit ces options
  --version        écrit la version du jeu
</source>
        <translation>Usage: quorvane [option]
Quorvane Belote, belote against CESAR, MARIUS and PANISSE.

  --langue en|fr   the game in English or in French
  --apprendre      the lesson “Learn to play” first
  --data-folder    writes the folder of the sounds and of the help page
  --help           writes these options
  --version        writes the game&apos;s version
</translation>
    </message>
    <message>
        <source>Langue inconnue « %1 » : quorvane --langue en ou quorvane --langue fr.</source>
        <translation>Unknown language “%1”: quorvane --langue en or quorvane --langue fr.</translation>
    </message>
    <message>
        <source> : </source>
        <comment>between a name and what it said</comment>
        <translation>: </translation>
    </message>
    <message>
        <source>Vous êtes DEDANS : %2 points passent à %3.</source>
        <translation>You are DEDANS: %2 points go to %3.</translation>
    </message>
    <message>
        <source>Vous êtes DEDANS, mais personne n&apos;est seul en tête : rien ne passe.</source>
        <translation>You are DEDANS, but nobody leads alone: nothing passes.</translation>
    </message>
    <message>
        <source>Donne n° %1 : vous avez pris à %2</source>
        <translation>Deal %1: you took %2</translation>
    </message>
    <message>
        <source>Copier le lien</source>
        <translation>Copy the link</translation>
    </message>
    <message>
        <source>Depuis un navigateur, sur un ordinateur ou un téléphone : &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>From a browser, on a computer or a phone: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ServerWords</name>
    <message>
        <source>Champ « %1 » manquant ou invalide.</source>
        <translation>Field “%1” missing or invalid.</translation>
    </message>
    <message>
        <source>Carte inconnue : « %1 ».</source>
        <translation>Unknown card: “%1”.</translation>
    </message>
    <message>
        <source>Message trop long : 64 Kio au plus.</source>
        <translation>Message too long: 64 KiB at most.</translation>
    </message>
    <message>
        <source>Message illisible : un objet JSON est attendu.</source>
        <translation>Unreadable message: a JSON object is expected.</translation>
    </message>
    <message>
        <source>Type de message inconnu : « %1 ».</source>
        <translation>Unknown message type: “%1”.</translation>
    </message>
    <message>
        <source>Nom refusé : de 1 à 16 caractères imprimables.</source>
        <translation>Name refused: 1 to 16 printable characters.</translation>
    </message>
    <message>
        <source>Vous êtes déjà assis à une table.</source>
        <translation>You are already seated at a table.</translation>
    </message>
    <message>
        <source>Table inconnue : vérifiez son code.</source>
        <translation>Unknown table: check its code.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écouter sur %1:%2 : %3</source>
        <translation>Cannot listen on %1:%2: %3</translation>
    </message>
    <message>
        <source>Seuls les messages texte (JSON) sont lus.</source>
        <translation>Only text messages (JSON) are read.</translation>
    </message>
    <message>
        <source>Trop de messages : connexion fermée.</source>
        <translation>Too many messages: connection closed.</translation>
    </message>
    <message>
        <source>Version du protocole %1 inconnue : ce serveur parle la version %2.</source>
        <translation>Unknown protocol version %1: this server speaks version %2.</translation>
    </message>
    <message>
        <source>Dites d&apos;abord bonjour : le message « hello » avec la version.</source>
        <translation>Say hello first: the “hello” message with the version.</translation>
    </message>
    <message>
        <source>Vous n&apos;êtes assis à aucune table.</source>
        <translation>You are not seated at any table.</translation>
    </message>
    <message>
        <source>Variante inconnue : « %1 ».</source>
        <translation>Unknown variant: “%1”.</translation>
    </message>
    <message>
        <source>Points refusés : de %1 à %2, de 100 en 100.</source>
        <translation>Points refused: from %1 to %2, in steps of 100.</translation>
    </message>
    <message>
        <source>Jeton inconnu ou périmé : rejoignez la table avec son code.</source>
        <translation>Unknown or expired token: join the table with its code.</translation>
    </message>
    <message>
        <source>On attend de vous : prendre ou passer.</source>
        <translation>The table is waiting for you to take or pass.</translation>
    </message>
    <message>
        <source>On attend de vous : nommer une couleur ou passer.</source>
        <translation>The table is waiting for you to name a suit or pass.</translation>
    </message>
    <message>
        <source>On attend de vous : une annonce.</source>
        <translation>The table is waiting for your bid.</translation>
    </message>
    <message>
        <source>On attend de vous : une carte.</source>
        <translation>The table is waiting for you to play a card.</translation>
    </message>
    <message>
        <source>La partie est finie.</source>
        <translation>The match is over.</translation>
    </message>
    <message>
        <source>Temps écoulé : l&apos;ordinateur a joué pour vous.</source>
        <translation>Time is up: the computer played for you.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas votre tour.</source>
        <translation>It is not your turn.</translation>
    </message>
    <message>
        <source>Ce coup ne répond pas au tour en cours : il arrive en retard ou en double.</source>
        <translation>This move does not answer the current turn: it comes late or twice.</translation>
    </message>
    <message>
        <source>Cette couleur ne peut pas être nommée : c&apos;est celle de la carte retournée, ou ce n&apos;en est pas une.</source>
        <translation>This suit cannot be named: it is the turned card&apos;s, or it is not a suit.</translation>
    </message>
    <message>
        <source>La partie a déjà commencé à cette table.</source>
        <translation>The match has already started at this table.</translation>
    </message>
    <message>
        <source>La table est complète.</source>
        <translation>The table is full.</translation>
    </message>
    <message>
        <source>%1 est partie : l&apos;ordinateur joue pour elle</source>
        <translation>%1 has left: the computer plays for them</translation>
    </message>
    <message>
        <source>Seul l&apos;hôte de la table place les joueurs.</source>
        <translation>Only the table&apos;s host seats the players.</translation>
    </message>
    <message>
        <source>La partie a commencé : les places ne changent plus.</source>
        <translation>The match has started: the seats no longer change.</translation>
    </message>
    <message>
        <source>Place inconnue : de 1 à 4.</source>
        <translation>Unknown seat: 1 to 4.</translation>
    </message>
    <message>
        <source>Seuls les joueurs présents changent de place.</source>
        <translation>Only players present change seats.</translation>
    </message>
    <message>
        <source>Seul l&apos;hôte de la table lance la partie.</source>
        <translation>Only the table&apos;s host starts the match.</translation>
    </message>
    <message>
        <source>La partie a déjà commencé.</source>
        <translation>The match has already started.</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas commencé.</source>
        <translation>The match has not started.</translation>
    </message>
    <message>
        <source>Trop de connexions depuis votre adresse : fermez-en une, puis réessayez.</source>
        <translation>Too many connections from your address: close one, then try again.</translation>
    </message>
    <message>
        <source>Pas de « hello » à temps : connexion fermée.</source>
        <translation>No “hello” in time: connection closed.</translation>
    </message>
    <message>
        <source>Trop de tables en attente créées depuis votre adresse : lancez-en une, ou attendez qu&apos;elles se ferment.</source>
        <translation>Too many waiting tables created from your address: start one, or wait for them to close.</translation>
    </message>
    <message>
        <source>Le serveur est complet, réessayez plus tard.</source>
        <translation>The server is full, try again later.</translation>
    </message>
    <message>
        <source>Votre place a été reprise depuis une autre connexion.</source>
        <translation>Your seat was taken back from another connection.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;est pas sur ce serveur : son code est d&apos;un autre serveur. Vérifiez l&apos;adresse et le code.</source>
        <translation>Table %1 is not on this server: its code is another server&apos;s. Check the address and the code.</translation>
    </message>
    <message>
        <source>Requête trop longue.</source>
        <translation>Request too long.</translation>
    </message>
    <message>
        <source>Cette page n&apos;est pas celle de la table.</source>
        <translation>This page is not the table&apos;s own.</translation>
    </message>
    <message>
        <source>Requête illisible.</source>
        <translation>Unreadable request.</translation>
    </message>
    <message>
        <source>Seules les lectures sont servies.</source>
        <translation>Only reading is served.</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;existe pas ici.</source>
        <translation>This file does not exist here.</translation>
    </message>
</context>
</TS>

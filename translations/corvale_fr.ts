<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Capo</name>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="74"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="75"/>
        <source>Fret %1</source>
        <translation>Case %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="50"/>
        <source>The help viewer cannot keep its index in &quot;%1&quot;.</source>
        <translation>L’aide ne peut pas conserver son index dans « %1 ».</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="65"/>
        <location filename="../src/ui/HelpWindow.cpp" line="76"/>
        <source>The help file &quot;%1&quot; could not be opened: %2</source>
        <translation>Le fichier d’aide « %1 » n’a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="68"/>
        <source>it is not a help file</source>
        <translation>ce n’est pas un fichier d’aide</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="69"/>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/texts/Messages.h" line="15"/>
        <source>Corvale</source>
        <translation>Corvale</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="18"/>
        <source>No sound server</source>
        <translation>Aucun serveur audio</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="19"/>
        <source>No sound device</source>
        <translation>Aucun périphérique audio</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="22"/>
        <source>Listening could not be started: </source>
        <translation>L’écoute n’a pas pu démarrer : </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="23"/>
        <source>Listening stopped: </source>
        <translation>L’écoute s’est arrêtée : </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="26"/>
        <source>The number of seconds must be greater than zero and less than 32.</source>
        <translation>Le nombre de secondes doit être supérieur à zéro et inférieur à 32.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="30"/>
        <source>The reference tones cannot sound: %1.</source>
        <translation>Les notes de référence ne peuvent pas sonner : %1.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="31"/>
        <source>No sound has arrived for %1 seconds: the sound server may be stopped or busy.</source>
        <translation>Aucun son n’est arrivé depuis %1 secondes : le serveur audio est peut-être arrêté ou occupé.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="33"/>
        <source>The sound device &quot;%1&quot; is gone; Default is chosen instead.</source>
        <translation>Le périphérique audio « %1 » a disparu ; « Par défaut » est choisi à la place.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="37"/>
        <source>Corvale could not save its settings to &quot;%1&quot;: %2.</source>
        <translation>Corvale n’a pas pu enregistrer ses réglages dans « %1 » : %2.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="41"/>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d’afficher le sommaire de l’aide. Aucune aide n’est associée à ce programme.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="46"/>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="47"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="48"/>
        <source>Recording</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="51"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="52"/>
        <source>Current input</source>
        <translation>Entrée actuelle</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="55"/>
        <source>%1 (String #1 - Top String)</source>
        <translation>%1 (corde 1 - en haut)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="56"/>
        <source>%1 (String #%2)</source>
        <translation>%1 (corde %2)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="57"/>
        <source>%1 (String #6 - Bottom String)</source>
        <translation>%1 (corde 6 - en bas)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="60"/>
        <source>Tuning meter</source>
        <translation>Indicateur d’accord</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="61"/>
        <source>No reading</source>
        <translation>Aucune mesure</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="62"/>
        <source>cents</source>
        <translation>cents</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="64"/>
        <source>Input clips</source>
        <translation>Entrée saturée</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="67"/>
        <source>These tunings of your own cannot be read and are left out of the Tuning menu: %1. They stay in the settings file as they are.</source>
        <translation>Ces accordages personnels sont illisibles et ne figurent pas dans le menu Accordage : %1. Ils restent tels quels dans le fichier de réglages.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="72"/>
        <source>The tuning in use was deleted; Standard is chosen instead.</source>
        <translation>L’accordage utilisé a été supprimé ; Standard est choisi à la place.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="76"/>
        <source>New Tuning</source>
        <translation>Nouvel accordage</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="77"/>
        <source>%1 (copy)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="78"/>
        <source>A tuning needs a name.</source>
        <translation>Un accordage doit avoir un nom.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="79"/>
        <source>A tuning&apos;s name can have at most %1 characters.</source>
        <translation>Le nom d’un accordage compte au plus %1 caractères.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="81"/>
        <source>The name &quot;%1&quot; is taken: each tuning needs a name of its own.</source>
        <translation>Le nom « %1 » est déjà pris : chaque accordage doit avoir son propre nom.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="83"/>
        <source>String #%1: the note must lie between A1 and E5.</source>
        <translation>Corde %1 : la note doit être comprise entre A1 et E5.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="86"/>
        <source>tune up</source>
        <translation>monter</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="87"/>
        <source>tune down</source>
        <translation>descendre</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="89"/>
        <source>Listening: play one note and let it ring...</source>
        <translation>À l’écoute : jouez une note et laissez-la sonner...</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="90"/>
        <source>No steady note was heard: the reference pitch is unchanged.</source>
        <translation>Aucune note stable n’a été entendue : le diapason reste inchangé.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="92"/>
        <source>The note heard reads 0 cents at A4 = %1 Hz.</source>
        <translation>La note entendue est à 0 cent avec La4 = %1 Hz.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="96"/>
        <source>%1, %2 cents, %3 Hz</source>
        <translation>%1, %2 cents, %3 Hz</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="99"/>
        <source>no sound server was found</source>
        <translation>aucun serveur audio n’a été trouvé</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="100"/>
        <source>the sound system could not be started</source>
        <translation>le système audio n’a pas pu démarrer</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="102"/>
        <source>the sound server did not answer in time</source>
        <translation>le serveur audio n’a pas répondu à temps</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="103"/>
        <source>the sound server has not answered yet</source>
        <translation>le serveur audio n’a pas encore répondu</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="104"/>
        <source>the sound server went away</source>
        <translation>le serveur audio a disparu</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="105"/>
        <source>the synthesiser is not available</source>
        <translation>le synthétiseur n’est pas disponible</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="106"/>
        <source>the synthesiser could not be set up</source>
        <translation>le synthétiseur n’a pas pu être configuré</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="107"/>
        <source>the synthesiser could not be created</source>
        <translation>le synthétiseur n’a pas pu être créé</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="110"/>
        <source>no soundfont at %1</source>
        <translation>aucune banque de sons à %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="111"/>
        <source>the soundfont %1 could not be loaded</source>
        <translation>la banque de sons %1 n’a pas pu être chargée</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="113"/>
        <source>the sound server cannot be reached (%1)</source>
        <translation>le serveur de son est injoignable (%1)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="115"/>
        <source>the soundfont sounds nothing for %1</source>
        <translation>la banque de sons ne joue rien pour %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="116"/>
        <source>the soundfont&apos;s %1 sounds %2 cents off its note, further than its tuning can be corrected</source>
        <translation>le %1 de la banque de sons sonne à %2 cents de sa note, plus loin que son accord ne peut être corrigé</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="120"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <location filename="../src/ui/Module1.cpp" line="80"/>
        <source>A guitar tuner: shows how many cents the played string is off its note, and plays reference notes for the six strings.</source>
        <translation>Un accordeur de guitare : il montre de combien de cents la corde jouée s’écarte de sa note et joue des notes de référence pour les six cordes.</translation>
    </message>
    <message>
        <location filename="../src/ui/Module1.cpp" line="130"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="228"/>
        <source>HOME is not set, and the system names no home folder for you: Corvale starts with its defaults and cannot keep its settings this time.</source>
        <translation>HOME n’est pas défini et le système n’indique aucun dossier personnel pour vous : Corvale démarre avec ses réglages par défaut et ne peut pas conserver ses réglages cette fois.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="235"/>
        <source>HOME is not set: Corvale keeps its settings in &quot;%1&quot;, in the home folder the system names for you.</source>
        <translation>HOME n’est pas défini : Corvale conserve ses réglages dans « %1 », dans le dossier personnel que le système indique pour vous.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="262"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: it is not a regular file. Corvale starts with its defaults and leaves it alone; its settings are not saved this time.</source>
        <translation>Corvale n’a pas pu lire son fichier de réglages « %1 » : ce n’est pas un fichier ordinaire. Corvale démarre avec ses réglages par défaut et n’y touche pas ; ses réglages ne sont pas enregistrés cette fois.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="271"/>
        <source>it is far larger than any settings file Corvale writes</source>
        <translation>il est bien plus gros que tout fichier de réglages écrit par Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="290"/>
        <source>it is not in a readable format</source>
        <translation>son format n’est pas lisible</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="295"/>
        <source>it could not be read</source>
        <translation>il n’a pas pu être lu</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="314"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. A copy could not be made either (%3), so Corvale starts with its defaults and will not save its settings over the file this time.</source>
        <translation>Corvale n’a pas pu lire son fichier de réglages « %1 » : %2. Une copie n’a pas pu être faite non plus (%3) ; Corvale démarre donc avec ses réglages par défaut et n’enregistrera pas ses réglages par-dessus ce fichier cette fois.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="331"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It cannot replace it either (%3), so it leaves the file alone and will not save its settings this time; the file as it was is kept in &quot;%4&quot;.</source>
        <translation>Corvale n’a pas pu lire son fichier de réglages « %1 » : %2. Il ne peut pas non plus le remplacer (%3) ; il laisse donc le fichier tel quel et n’enregistrera pas ses réglages cette fois ; le fichier tel qu’il était est conservé dans « %4 ».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="343"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It starts with its defaults; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale n’a pas pu lire son fichier de réglages « %1 » : %2. Il démarre avec ses réglages par défaut ; le fichier tel qu’il était est conservé dans « %3 ».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="348"/>
        <source>Corvale could not read all of its settings file &quot;%1&quot;: %2. The settings it could read are used; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale n’a pas pu lire tout son fichier de réglages « %1 » : %2. Les réglages lisibles sont utilisés ; le fichier tel qu’il était est conservé dans « %3 ».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="390"/>
        <source>a folder of that name is in the way</source>
        <translation>un dossier de ce nom est dans le chemin</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="401"/>
        <source>the file could not be written whole</source>
        <translation>le fichier n’a pas pu être écrit en entier</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="vanished">le fichier n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>Tuning</name>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="16"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="17"/>
        <source>Drop D</source>
        <translation>Drop D</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="19"/>
        <source>Half Step Down</source>
        <translation>Un demi-ton plus bas</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="24"/>
        <source>Full Step Down</source>
        <translation>Un ton plus bas</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="28"/>
        <source>DADGAD</source>
        <translation>DADGAD</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="29"/>
        <source>Open G</source>
        <translation>Open G</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="30"/>
        <source>Open D</source>
        <translation>Open D</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="31"/>
        <source>Open E</source>
        <translation>Open E</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="33"/>
        <source>Drop C</source>
        <translation>Drop C</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="34"/>
        <source>Drop B</source>
        <translation>Drop B</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="36"/>
        <source>C Standard</source>
        <translation>Standard en C</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="41"/>
        <source>B Standard</source>
        <translation>Standard en B</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="44"/>
        <source>Open C</source>
        <translation>Open C</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="45"/>
        <source>Open A</source>
        <translation>Open A</translation>
    </message>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="66"/>
        <source>Edit Tunings...</source>
        <translation>Modifier les accordages...</translation>
    </message>
</context>
<context>
    <name>corvale::HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="89"/>
        <source>Corvale Help</source>
        <translation>Aide de Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="96"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="101"/>
        <source>Type a keyword</source>
        <translation>Tapez un mot-clé</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="102"/>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="105"/>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
</context>
<context>
    <name>corvale::frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.cpp" line="27"/>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="26"/>
        <source>About Corvale</source>
        <translation>À propos de Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="81"/>
        <source>Corvale icon</source>
        <translation>Icône de Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="200"/>
        <source>A tuner for the six-string guitar: it listens, shows how far each string is off pitch, and plays reference notes.</source>
        <translation>Un accordeur pour la guitare à six cordes : il écoute, montre de combien chaque corde est désaccordée et joue des notes de référence.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="316"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/ui/frmMain.ui" line="67"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="86"/>
        <source>Capture state</source>
        <translation>État de l’écoute</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="111"/>
        <source>Noise Filter:</source>
        <translation>Filtre bruit :</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="127"/>
        <source>Slide to set the noise level for the tuner</source>
        <translation>Faites glisser pour régler le niveau de bruit de l’accordeur</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="130"/>
        <source>Noise Filter</source>
        <translation>Filtre de bruit</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="161"/>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="183"/>
        <source>Sound Device:</source>
        <translation>Carte son :</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="199"/>
        <source>Choose your sound card</source>
        <translation>Choisissez votre carte son</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="202"/>
        <source>Sound Device</source>
        <translation>Carte son</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="227"/>
        <source>Sound Input:</source>
        <translation>Entrée audio :</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="243"/>
        <source>Choose your input device</source>
        <translation>Choisissez votre entrée</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="246"/>
        <source>Sound Input</source>
        <translation>Entrée audio</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="269"/>
        <source>The tuning meter shows how in tune your instrument is. Instruments are in tune when the meter reads 0 cents.</source>
        <translation>L’indicateur montre si votre instrument est juste. Il est accordé quand l’indicateur affiche 0 cent.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="282"/>
        <source>Input level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="391"/>
        <source>Repeat sound every</source>
        <translation>Répéter toutes les</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="404"/>
        <source>Repeat period in seconds</source>
        <translation>Période de répétition en secondes</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="423"/>
        <source>seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="437"/>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="453"/>
        <location filename="../src/ui/frmMain.ui" line="466"/>
        <source>Arrow pointing at the string&apos;s peg</source>
        <translation>Flèche vers la cheville de la corde</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="481"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="487"/>
        <source>&amp;Tuner</source>
        <translation>A&amp;ccordeur</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="491"/>
        <source>Tuning</source>
        <translation>Accordage</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="496"/>
        <source>Capo</source>
        <translation>Capodastre</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="511"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="541"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="546"/>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="554"/>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="563"/>
        <source>Precise Reading</source>
        <translation>Lecture précise</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="574"/>
        <source>Strum Mode</source>
        <translation>Mode toutes cordes</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="582"/>
        <source>Guitar Mode</source>
        <translation>Mode guitare</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="590"/>
        <source>Reference Pitch...</source>
        <translation>Diapason...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="595"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="600"/>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Rechercher dans l’aide...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="606"/>
        <source>&amp;About </source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>frmReferencePitch</name>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="6"/>
        <source>Reference Pitch</source>
        <translation>Diapason</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="14"/>
        <source>&amp;A4 =</source>
        <translation>&amp;La4 =</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="24"/>
        <source>A4 in hertz</source>
        <translation>La4 en hertz</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="27"/>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="49"/>
        <source>&amp;Reset to 440</source>
        <translation>&amp;Revenir à 440</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="56"/>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="59"/>
        <source>Play one note for two seconds: A4 is set so that it reads 0 cents</source>
        <translation>Jouez une note pendant deux secondes : La4 est réglé pour qu’elle indique 0 cent</translation>
    </message>
</context>
<context>
    <name>frmTunings</name>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="6"/>
        <source>Edit Tunings</source>
        <translation>Modifier les accordages</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="16"/>
        <source>&amp;Your tunings:</source>
        <translation>&amp;Vos accordages :</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="26"/>
        <source>Your tunings</source>
        <translation>Vos accordages</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="35"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="38"/>
        <source>A new tuning, a copy of the one in use</source>
        <translation>Un nouvel accordage, copie de celui utilisé</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="48"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="58"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="76"/>
        <source>N&amp;ame:</source>
        <translation>N&amp;om :</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="97"/>
        <source>String</source>
        <translation>Corde</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="104"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="111"/>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="118"/>
        <source>Offset (cents)</source>
        <translation>Écart (cents)</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="343"/>
        <source>Name the notes with &amp;flats</source>
        <translation>Nommer les notes avec des &amp;bémols</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="40"/>
        <source>String #&amp;%1:</source>
        <translation>Corde &amp;%1 :</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="41"/>
        <source>String #%1 note</source>
        <translation>Corde %1, note</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="43"/>
        <source>String #%1 octave</source>
        <translation>Corde %1, octave</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="45"/>
        <source>String #%1 offset in cents</source>
        <translation>Corde %1, écart en cents</translation>
    </message>
</context>
</TS>

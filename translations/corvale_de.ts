<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Capo</name>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="74"/>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="75"/>
        <source>Fret %1</source>
        <translation>Bund %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="50"/>
        <source>The help viewer cannot keep its index in &quot;%1&quot;.</source>
        <translation>Die Hilfe kann ihren Index nicht in „%1“ ablegen.</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="65"/>
        <location filename="../src/ui/HelpWindow.cpp" line="76"/>
        <source>The help file &quot;%1&quot; could not be opened: %2</source>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="68"/>
        <source>it is not a help file</source>
        <translation>sie ist keine Hilfedatei</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="69"/>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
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
        <translation>Kein Soundserver</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="19"/>
        <source>No sound device</source>
        <translation>Kein Audiogerät</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="22"/>
        <source>Listening could not be started: </source>
        <translation>Das Zuhören konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="23"/>
        <source>Listening stopped: </source>
        <translation>Das Zuhören wurde beendet: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="26"/>
        <source>The number of seconds must be greater than zero and less than 32.</source>
        <translation>Die Zahl der Sekunden muss größer als null und kleiner als 32 sein.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="30"/>
        <source>The reference tones cannot sound: %1.</source>
        <translation>Die Referenztöne können nicht erklingen: %1.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="31"/>
        <source>No sound has arrived for %1 seconds: the sound server may be stopped or busy.</source>
        <translation>Seit %1 Sekunden kommt kein Ton an: Der Soundserver ist vielleicht angehalten oder ausgelastet.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="33"/>
        <source>The sound device &quot;%1&quot; is gone; Default is chosen instead.</source>
        <translation>Das Audiogerät „%1“ ist nicht mehr da; stattdessen ist „Standard“ gewählt.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="37"/>
        <source>Corvale could not save its settings to &quot;%1&quot;: %2.</source>
        <translation>Corvale konnte seine Einstellungen nicht in „%1“ speichern: %2.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="41"/>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Die Hilfe kann nicht angezeigt werden. Zu diesem Programm gehört keine Hilfe.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="46"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="47"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="48"/>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="51"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="52"/>
        <source>Current input</source>
        <translation>Aktueller Eingang</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="55"/>
        <source>%1 (String #1 - Top String)</source>
        <translation>%1 (Saite 1 - obere Saite)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="56"/>
        <source>%1 (String #%2)</source>
        <translation>%1 (Saite %2)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="57"/>
        <source>%1 (String #6 - Bottom String)</source>
        <translation>%1 (Saite 6 - untere Saite)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="60"/>
        <source>Tuning meter</source>
        <translation>Stimmanzeige</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="61"/>
        <source>No reading</source>
        <translation>Keine Messung</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="62"/>
        <source>cents</source>
        <translation>Cent</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="64"/>
        <source>Input clips</source>
        <translation>Eingang übersteuert</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="67"/>
        <source>These tunings of your own cannot be read and are left out of the Tuning menu: %1. They stay in the settings file as they are.</source>
        <translation>Diese eigenen Stimmungen können nicht gelesen werden und fehlen im Menü Stimmung: %1. Sie bleiben unverändert in der Einstellungsdatei.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="72"/>
        <source>The tuning in use was deleted; Standard is chosen instead.</source>
        <translation>Die verwendete Stimmung wurde gelöscht; stattdessen ist Standard gewählt.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="76"/>
        <source>New Tuning</source>
        <translation>Neue Stimmung</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="77"/>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="78"/>
        <source>A tuning needs a name.</source>
        <translation>Eine Stimmung braucht einen Namen.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="79"/>
        <source>A tuning&apos;s name can have at most %1 characters.</source>
        <translation>Der Name einer Stimmung darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="81"/>
        <source>The name &quot;%1&quot; is taken: each tuning needs a name of its own.</source>
        <translation>Der Name „%1“ ist vergeben: Jede Stimmung braucht einen eigenen Namen.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="83"/>
        <source>String #%1: the note must lie between A1 and E5.</source>
        <translation>Saite %1: Der Ton muss zwischen A1 und E5 liegen.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="86"/>
        <source>tune up</source>
        <translation>höher stimmen</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="87"/>
        <source>tune down</source>
        <translation>tiefer stimmen</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="89"/>
        <source>Listening: play one note and let it ring...</source>
        <translation>Hört zu: einen Ton spielen und klingen lassen ...</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="90"/>
        <source>No steady note was heard: the reference pitch is unchanged.</source>
        <translation>Kein gleichmäßiger Ton zu hören: der Kammerton bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="92"/>
        <source>The note heard reads 0 cents at A4 = %1 Hz.</source>
        <translation>Der gehörte Ton zeigt 0 Cent bei A4 = %1 Hz.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="96"/>
        <source>%1, %2 cents, %3 Hz</source>
        <translation>%1, %2 Cent, %3 Hz</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="99"/>
        <source>no sound server was found</source>
        <translation>es wurde kein Soundserver gefunden</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="100"/>
        <source>the sound system could not be started</source>
        <translation>das Audiosystem konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="102"/>
        <source>the sound server did not answer in time</source>
        <translation>der Soundserver hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="103"/>
        <source>the sound server has not answered yet</source>
        <translation>der Soundserver hat noch nicht geantwortet</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="104"/>
        <source>the sound server went away</source>
        <translation>der Soundserver ist verschwunden</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="105"/>
        <source>the synthesiser is not available</source>
        <translation>der Synthesizer ist nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="106"/>
        <source>the synthesiser could not be set up</source>
        <translation>der Synthesizer konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="107"/>
        <source>the synthesiser could not be created</source>
        <translation>der Synthesizer konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="110"/>
        <source>no soundfont at %1</source>
        <translation>kein Soundfont unter %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="111"/>
        <source>the soundfont %1 could not be loaded</source>
        <translation>der Soundfont %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="113"/>
        <source>the sound server cannot be reached (%1)</source>
        <translation>der Soundserver ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="115"/>
        <source>the soundfont sounds nothing for %1</source>
        <translation>der Soundfont spielt für %1 nichts</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="116"/>
        <source>the soundfont&apos;s %1 sounds %2 cents off its note, further than its tuning can be corrected</source>
        <translation>%1 des Soundfonts klingt %2 Cent neben seinem Ton, weiter, als sich seine Stimmung korrigieren lässt</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="120"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <location filename="../src/ui/Module1.cpp" line="80"/>
        <source>A guitar tuner: shows how many cents the played string is off its note, and plays reference notes for the six strings.</source>
        <translation>Ein Stimmgerät für die Gitarre: zeigt, wie viele Cent die angeschlagene Saite von ihrem Ton abweicht, und spielt Referenztöne für die sechs Saiten.</translation>
    </message>
    <message>
        <location filename="../src/ui/Module1.cpp" line="130"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="228"/>
        <source>HOME is not set, and the system names no home folder for you: Corvale starts with its defaults and cannot keep its settings this time.</source>
        <translation>HOME ist nicht gesetzt, und das System nennt keinen Persönlichen Ordner für Sie: Corvale startet mit seinen Voreinstellungen und kann seine Einstellungen diesmal nicht behalten.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="235"/>
        <source>HOME is not set: Corvale keeps its settings in &quot;%1&quot;, in the home folder the system names for you.</source>
        <translation>HOME ist nicht gesetzt: Corvale legt seine Einstellungen in „%1“ ab, im Persönlichen Ordner, den das System für Sie nennt.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="262"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: it is not a regular file. Corvale starts with its defaults and leaves it alone; its settings are not saved this time.</source>
        <translation>Corvale konnte seine Einstellungsdatei „%1“ nicht lesen: Sie ist keine gewöhnliche Datei. Corvale startet mit seinen Voreinstellungen und lässt sie unberührt; seine Einstellungen werden diesmal nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="271"/>
        <source>it is far larger than any settings file Corvale writes</source>
        <translation>sie ist weit größer als jede Einstellungsdatei, die Corvale schreibt</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="290"/>
        <source>it is not in a readable format</source>
        <translation>sie hat kein lesbares Format</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="295"/>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="314"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. A copy could not be made either (%3), so Corvale starts with its defaults and will not save its settings over the file this time.</source>
        <translation>Corvale konnte seine Einstellungsdatei „%1“ nicht lesen: %2. Auch eine Kopie ließ sich nicht anlegen (%3); daher startet Corvale mit seinen Voreinstellungen und speichert seine Einstellungen diesmal nicht über die Datei.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="331"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It cannot replace it either (%3), so it leaves the file alone and will not save its settings this time; the file as it was is kept in &quot;%4&quot;.</source>
        <translation>Corvale konnte seine Einstellungsdatei „%1“ nicht lesen: %2. Ersetzen kann es sie auch nicht (%3); daher lässt es die Datei unberührt und speichert seine Einstellungen diesmal nicht. Die Datei, wie sie war, liegt in „%4“.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="343"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It starts with its defaults; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale konnte seine Einstellungsdatei „%1“ nicht lesen: %2. Es startet mit seinen Voreinstellungen; die Datei, wie sie war, liegt in „%3“.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="348"/>
        <source>Corvale could not read all of its settings file &quot;%1&quot;: %2. The settings it could read are used; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale konnte seine Einstellungsdatei „%1“ nicht vollständig lesen: %2. Die lesbaren Einstellungen werden verwendet; die Datei, wie sie war, liegt in „%3“.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="390"/>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="401"/>
        <source>the file could not be written whole</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="vanished">die Datei konnte nicht geschrieben werden</translation>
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
        <translation>Halbton tiefer</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="24"/>
        <source>Full Step Down</source>
        <translation>Ganzton tiefer</translation>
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
        <translation>C-Standard</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="41"/>
        <source>B Standard</source>
        <translation>B-Standard</translation>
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
        <translation>Stimmungen bearbeiten...</translation>
    </message>
</context>
<context>
    <name>corvale::HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="89"/>
        <source>Corvale Help</source>
        <translation>Corvale-Hilfe</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="96"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="101"/>
        <source>Type a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="102"/>
        <source>Keyword</source>
        <translation>Stichwort</translation>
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
        <translation>Über Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="81"/>
        <source>Corvale icon</source>
        <translation>Corvale-Symbol</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="200"/>
        <source>A tuner for the six-string guitar: it listens, shows how far each string is off pitch, and plays reference notes.</source>
        <translation>Ein Stimmgerät für die sechssaitige Gitarre: Es hört zu, zeigt, wie weit jede Saite verstimmt ist, und spielt Referenztöne.</translation>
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
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="86"/>
        <source>Capture state</source>
        <translation>Aufnahmezustand</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="111"/>
        <source>Noise Filter:</source>
        <translation>Rauschfilter:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="127"/>
        <source>Slide to set the noise level for the tuner</source>
        <translation>Schieben, um den Rauschpegel für das Stimmgerät einzustellen</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="130"/>
        <source>Noise Filter</source>
        <translation>Rauschfilter</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="161"/>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="183"/>
        <source>Sound Device:</source>
        <translation>Audiogerät:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="199"/>
        <source>Choose your sound card</source>
        <translation>Wählen Sie Ihre Soundkarte</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="202"/>
        <source>Sound Device</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="227"/>
        <source>Sound Input:</source>
        <translation>Audioeingang:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="243"/>
        <source>Choose your input device</source>
        <translation>Wählen Sie Ihr Eingabegerät</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="246"/>
        <source>Sound Input</source>
        <translation>Audioeingang</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="269"/>
        <source>The tuning meter shows how in tune your instrument is. Instruments are in tune when the meter reads 0 cents.</source>
        <translation>Die Stimmanzeige zeigt, wie gut Ihr Instrument gestimmt ist. Es ist gestimmt, wenn die Anzeige 0 Cent zeigt.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="282"/>
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="391"/>
        <source>Repeat sound every</source>
        <translation>Wiederholen alle</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="404"/>
        <source>Repeat period in seconds</source>
        <translation>Wiederholung in Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="423"/>
        <source>seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="437"/>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="453"/>
        <location filename="../src/ui/frmMain.ui" line="466"/>
        <source>Arrow pointing at the string&apos;s peg</source>
        <translation>Pfeil auf den Wirbel der Saite</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="481"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="487"/>
        <source>&amp;Tuner</source>
        <translation>&amp;Stimmgerät</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="491"/>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="496"/>
        <source>Capo</source>
        <translation>Kapodaster</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="511"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="541"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="546"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="554"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="563"/>
        <source>Precise Reading</source>
        <translation>Präzise Anzeige</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="574"/>
        <source>Strum Mode</source>
        <translation>Alle-Saiten-Modus</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="582"/>
        <source>Guitar Mode</source>
        <translation>Gitarrenmodus</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="590"/>
        <source>Reference Pitch...</source>
        <translation>Kammerton...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="595"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="600"/>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Suche nach Hilfe zu...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="606"/>
        <source>&amp;About </source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>frmReferencePitch</name>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="6"/>
        <source>Reference Pitch</source>
        <translation>Kammerton</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="14"/>
        <source>&amp;A4 =</source>
        <translation>&amp;A4 =</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="24"/>
        <source>A4 in hertz</source>
        <translation>A4 in Hertz</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="27"/>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="49"/>
        <source>&amp;Reset to 440</source>
        <translation>Auf 440 &amp;zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="56"/>
        <source>&amp;Listen</source>
        <translation>Zu&amp;hören</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="59"/>
        <source>Play one note for two seconds: A4 is set so that it reads 0 cents</source>
        <translation>Zwei Sekunden lang einen Ton spielen: A4 wird so gesetzt, dass er 0 Cent zeigt</translation>
    </message>
</context>
<context>
    <name>frmTunings</name>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="6"/>
        <source>Edit Tunings</source>
        <translation>Stimmungen bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="16"/>
        <source>&amp;Your tunings:</source>
        <translation>&amp;Eigene Stimmungen:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="26"/>
        <source>Your tunings</source>
        <translation>Eigene Stimmungen</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="35"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="38"/>
        <source>A new tuning, a copy of the one in use</source>
        <translation>Eine neue Stimmung, eine Kopie der verwendeten</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="48"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="58"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="76"/>
        <source>N&amp;ame:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="97"/>
        <source>String</source>
        <translation>Saite</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="104"/>
        <source>Note</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="111"/>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="118"/>
        <source>Offset (cents)</source>
        <translation>Abweichung (Cent)</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="343"/>
        <source>Name the notes with &amp;flats</source>
        <translation>Töne mit &amp;b benennen</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="40"/>
        <source>String #&amp;%1:</source>
        <translation>Saite &amp;%1:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="41"/>
        <source>String #%1 note</source>
        <translation>Saite %1, Ton</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="43"/>
        <source>String #%1 octave</source>
        <translation>Saite %1, Oktave</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="45"/>
        <source>String #%1 offset in cents</source>
        <translation>Saite %1, Abweichung in Cent</translation>
    </message>
</context>
</TS>

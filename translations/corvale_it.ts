<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Capo</name>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="74"/>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="75"/>
        <source>Fret %1</source>
        <translation>Tasto %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="50"/>
        <source>The help viewer cannot keep its index in &quot;%1&quot;.</source>
        <translation>La guida non può conservare il suo indice in «%1».</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="65"/>
        <location filename="../src/ui/HelpWindow.cpp" line="76"/>
        <source>The help file &quot;%1&quot; could not be opened: %2</source>
        <translation>Impossibile aprire il file della guida «%1»: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="68"/>
        <source>it is not a help file</source>
        <translation>non è un file della guida</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="69"/>
        <source>it does not exist</source>
        <translation>non esiste</translation>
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
        <translation>Nessun server audio</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="19"/>
        <source>No sound device</source>
        <translation>Nessun dispositivo audio</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="22"/>
        <source>Listening could not be started: </source>
        <translation>Impossibile avviare l’ascolto: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="23"/>
        <source>Listening stopped: </source>
        <translation>L’ascolto si è interrotto: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="26"/>
        <source>The number of seconds must be greater than zero and less than 32.</source>
        <translation>Il numero di secondi deve essere maggiore di zero e minore di 32.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="30"/>
        <source>The reference tones cannot sound: %1.</source>
        <translation>Le note di riferimento non possono suonare: %1.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="31"/>
        <source>No sound has arrived for %1 seconds: the sound server may be stopped or busy.</source>
        <translation>Nessun suono arriva da %1 secondi: il server audio potrebbe essere fermo o occupato.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="33"/>
        <source>The sound device &quot;%1&quot; is gone; Default is chosen instead.</source>
        <translation>Il dispositivo audio «%1» non c’è più; al suo posto è scelto «Predefinito».</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="37"/>
        <source>Corvale could not save its settings to &quot;%1&quot;: %2.</source>
        <translation>Corvale non ha potuto salvare le impostazioni in «%1»: %2.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="41"/>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossibile mostrare il sommario della guida. A questo programma non è associata alcuna guida.</translation>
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
        <translation>Ascolto</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="51"/>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="52"/>
        <source>Current input</source>
        <translation>Ingresso attuale</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="55"/>
        <source>%1 (String #1 - Top String)</source>
        <translation>%1 (corda 1 - in alto)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="56"/>
        <source>%1 (String #%2)</source>
        <translation>%1 (corda %2)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="57"/>
        <source>%1 (String #6 - Bottom String)</source>
        <translation>%1 (corda 6 - in basso)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="60"/>
        <source>Tuning meter</source>
        <translation>Indicatore di accordatura</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="61"/>
        <source>No reading</source>
        <translation>Nessuna lettura</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="62"/>
        <source>cents</source>
        <translation>cent</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="64"/>
        <source>Input clips</source>
        <translation>Ingresso saturo</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="67"/>
        <source>These tunings of your own cannot be read and are left out of the Tuning menu: %1. They stay in the settings file as they are.</source>
        <translation>Queste accordature personali non si possono leggere e mancano dal menu Accordatura: %1. Restano invariate nel file delle impostazioni.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="72"/>
        <source>The tuning in use was deleted; Standard is chosen instead.</source>
        <translation>L’accordatura in uso è stata eliminata; al suo posto è scelta Standard.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="76"/>
        <source>New Tuning</source>
        <translation>Nuova accordatura</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="77"/>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="78"/>
        <source>A tuning needs a name.</source>
        <translation>Un’accordatura ha bisogno di un nome.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="79"/>
        <source>A tuning&apos;s name can have at most %1 characters.</source>
        <translation>Il nome di un’accordatura può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="81"/>
        <source>The name &quot;%1&quot; is taken: each tuning needs a name of its own.</source>
        <translation>Il nome «%1» è già usato: ogni accordatura ha bisogno di un nome proprio.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="83"/>
        <source>String #%1: the note must lie between A1 and E5.</source>
        <translation>Corda %1: la nota deve essere tra A1 ed E5.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="86"/>
        <source>tune up</source>
        <translation>alzare</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="87"/>
        <source>tune down</source>
        <translation>abbassare</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="89"/>
        <source>Listening: play one note and let it ring...</source>
        <translation>In ascolto: suonate una nota e lasciatela risuonare...</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="90"/>
        <source>No steady note was heard: the reference pitch is unchanged.</source>
        <translation>Nessuna nota stabile udita: la nota di riferimento resta invariata.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="92"/>
        <source>The note heard reads 0 cents at A4 = %1 Hz.</source>
        <translation>La nota udita segna 0 cent con La4 = %1 Hz.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="96"/>
        <source>%1, %2 cents, %3 Hz</source>
        <translation>%1, %2 cent, %3 Hz</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="99"/>
        <source>no sound server was found</source>
        <translation>non è stato trovato alcun server audio</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="100"/>
        <source>the sound system could not be started</source>
        <translation>non è stato possibile avviare il sistema audio</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="102"/>
        <source>the sound server did not answer in time</source>
        <translation>il server audio non ha risposto in tempo</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="103"/>
        <source>the sound server has not answered yet</source>
        <translation>il server audio non ha ancora risposto</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="104"/>
        <source>the sound server went away</source>
        <translation>il server audio è scomparso</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="105"/>
        <source>the synthesiser is not available</source>
        <translation>il sintetizzatore non è disponibile</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="106"/>
        <source>the synthesiser could not be set up</source>
        <translation>non è stato possibile configurare il sintetizzatore</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="107"/>
        <source>the synthesiser could not be created</source>
        <translation>non è stato possibile creare il sintetizzatore</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="110"/>
        <source>no soundfont at %1</source>
        <translation>nessun soundfont in %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="111"/>
        <source>the soundfont %1 could not be loaded</source>
        <translation>non è stato possibile caricare il soundfont %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="113"/>
        <source>the sound server cannot be reached (%1)</source>
        <translation>il server audio non è raggiungibile (%1)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="115"/>
        <source>the soundfont sounds nothing for %1</source>
        <translation>il soundfont non suona nulla per %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="116"/>
        <source>the soundfont&apos;s %1 sounds %2 cents off its note, further than its tuning can be corrected</source>
        <translation>il %1 del soundfont suona %2 cent fuori dalla sua nota, più di quanto la sua intonazione possa essere corretta</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="120"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <location filename="../src/ui/Module1.cpp" line="80"/>
        <source>A guitar tuner: shows how many cents the played string is off its note, and plays reference notes for the six strings.</source>
        <translation>Un accordatore per chitarra: mostra di quanti cent la corda suonata si scosta dalla sua nota e suona note di riferimento per le sei corde.</translation>
    </message>
    <message>
        <location filename="../src/ui/Module1.cpp" line="130"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="228"/>
        <source>HOME is not set, and the system names no home folder for you: Corvale starts with its defaults and cannot keep its settings this time.</source>
        <translation>HOME non è impostata e il sistema non indica alcuna cartella home per te: Corvale si avvia con le impostazioni predefinite e questa volta non può conservare le sue impostazioni.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="235"/>
        <source>HOME is not set: Corvale keeps its settings in &quot;%1&quot;, in the home folder the system names for you.</source>
        <translation>HOME non è impostata: Corvale conserva le sue impostazioni in «%1», nella cartella home che il sistema indica per te.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="262"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: it is not a regular file. Corvale starts with its defaults and leaves it alone; its settings are not saved this time.</source>
        <translation>Corvale non ha potuto leggere il suo file di impostazioni «%1»: non è un file normale. Corvale parte con i valori predefiniti e non lo tocca; questa volta le impostazioni non vengono salvate.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="271"/>
        <source>it is far larger than any settings file Corvale writes</source>
        <translation>è molto più grande di qualsiasi file di impostazioni scritto da Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="290"/>
        <source>it is not in a readable format</source>
        <translation>non è in un formato leggibile</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="295"/>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="314"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. A copy could not be made either (%3), so Corvale starts with its defaults and will not save its settings over the file this time.</source>
        <translation>Corvale non ha potuto leggere il suo file di impostazioni «%1»: %2. Non è stato possibile farne neanche una copia (%3), quindi Corvale parte con i valori predefiniti e questa volta non salverà le impostazioni sopra il file.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="331"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It cannot replace it either (%3), so it leaves the file alone and will not save its settings this time; the file as it was is kept in &quot;%4&quot;.</source>
        <translation>Corvale non ha potuto leggere il suo file di impostazioni «%1»: %2. Non può nemmeno sostituirlo (%3), quindi lascia il file com’è e questa volta non salverà le impostazioni; il file com’era è conservato in «%4».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="343"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It starts with its defaults; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale non ha potuto leggere il suo file di impostazioni «%1»: %2. Parte con i valori predefiniti; il file com’era è conservato in «%3».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="348"/>
        <source>Corvale could not read all of its settings file &quot;%1&quot;: %2. The settings it could read are used; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale non ha potuto leggere tutto il suo file di impostazioni «%1»: %2. Si usano le impostazioni che ha potuto leggere; il file com’era è conservato in «%3».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="390"/>
        <source>a folder of that name is in the way</source>
        <translation>c’è una cartella con quel nome al suo posto</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="401"/>
        <source>the file could not be written whole</source>
        <translation>il file non è stato scritto per intero</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="vanished">non è stato possibile scrivere il file</translation>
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
        <translation>Mezzo tono sotto</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="24"/>
        <source>Full Step Down</source>
        <translation>Un tono sotto</translation>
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
        <translation>Standard in C</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="41"/>
        <source>B Standard</source>
        <translation>Standard in B</translation>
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
        <translation>Modifica accordature...</translation>
    </message>
</context>
<context>
    <name>corvale::HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="89"/>
        <source>Corvale Help</source>
        <translation>Guida di Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="96"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="101"/>
        <source>Type a keyword</source>
        <translation>Digitare una parola chiave</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="102"/>
        <source>Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="105"/>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
</context>
<context>
    <name>corvale::frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.cpp" line="27"/>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="26"/>
        <source>About Corvale</source>
        <translation>Informazioni su Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="81"/>
        <source>Corvale icon</source>
        <translation>Icona di Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="200"/>
        <source>A tuner for the six-string guitar: it listens, shows how far each string is off pitch, and plays reference notes.</source>
        <translation>Un accordatore per la chitarra a sei corde: ascolta, mostra quanto ogni corda è scordata e suona note di riferimento.</translation>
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
        <translation>Stato dell’ascolto</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="111"/>
        <source>Noise Filter:</source>
        <translation>Filtro rumore:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="127"/>
        <source>Slide to set the noise level for the tuner</source>
        <translation>Trascinare per impostare il livello di rumore dell’accordatore</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="130"/>
        <source>Noise Filter</source>
        <translation>Filtro rumore</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="161"/>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="183"/>
        <source>Sound Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="199"/>
        <source>Choose your sound card</source>
        <translation>Scegliere la scheda audio</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="202"/>
        <source>Sound Device</source>
        <translation>Dispositivo audio</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="227"/>
        <source>Sound Input:</source>
        <translation>Ingresso:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="243"/>
        <source>Choose your input device</source>
        <translation>Scegliere l’ingresso</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="246"/>
        <source>Sound Input</source>
        <translation>Ingresso audio</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="269"/>
        <source>The tuning meter shows how in tune your instrument is. Instruments are in tune when the meter reads 0 cents.</source>
        <translation>L’indicatore mostra quanto è accordato lo strumento. È accordato quando l’indicatore segna 0 cent.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="282"/>
        <source>Input level</source>
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="391"/>
        <source>Repeat sound every</source>
        <translation>Ripeti ogni</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="404"/>
        <source>Repeat period in seconds</source>
        <translation>Intervallo di ripetizione in secondi</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="423"/>
        <source>seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="437"/>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="453"/>
        <location filename="../src/ui/frmMain.ui" line="466"/>
        <source>Arrow pointing at the string&apos;s peg</source>
        <translation>Freccia verso la chiavetta della corda</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="481"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="487"/>
        <source>&amp;Tuner</source>
        <translation>&amp;Accordatore</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="491"/>
        <source>Tuning</source>
        <translation>Accordatura</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="496"/>
        <source>Capo</source>
        <translation>Capotasto</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="511"/>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="541"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="546"/>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="554"/>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="563"/>
        <source>Precise Reading</source>
        <translation>Lettura precisa</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="574"/>
        <source>Strum Mode</source>
        <translation>Modalità tutte le corde</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="582"/>
        <source>Guitar Mode</source>
        <translation>Modalità chitarra</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="590"/>
        <source>Reference Pitch...</source>
        <translation>Nota di riferimento...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="595"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="600"/>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Cerca nella guida...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="606"/>
        <source>&amp;About </source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>frmReferencePitch</name>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="6"/>
        <source>Reference Pitch</source>
        <translation>Nota di riferimento</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="14"/>
        <source>&amp;A4 =</source>
        <translation>&amp;La4 =</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="24"/>
        <source>A4 in hertz</source>
        <translation>La4 in hertz</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="27"/>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="49"/>
        <source>&amp;Reset to 440</source>
        <translation>&amp;Ripristina a 440</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="56"/>
        <source>&amp;Listen</source>
        <translation>&amp;Ascolta</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="59"/>
        <source>Play one note for two seconds: A4 is set so that it reads 0 cents</source>
        <translation>Suonate una nota per due secondi: La4 viene impostato perché segni 0 cent</translation>
    </message>
</context>
<context>
    <name>frmTunings</name>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="6"/>
        <source>Edit Tunings</source>
        <translation>Modifica accordature</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="16"/>
        <source>&amp;Your tunings:</source>
        <translation>&amp;Le tue accordature:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="26"/>
        <source>Your tunings</source>
        <translation>Le tue accordature</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="35"/>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="38"/>
        <source>A new tuning, a copy of the one in use</source>
        <translation>Una nuova accordatura, copia di quella in uso</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="48"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="58"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="76"/>
        <source>N&amp;ame:</source>
        <translation>N&amp;ome:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="97"/>
        <source>String</source>
        <translation>Corda</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="104"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="111"/>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="118"/>
        <source>Offset (cents)</source>
        <translation>Scostamento (cent)</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="343"/>
        <source>Name the notes with &amp;flats</source>
        <translation>Chiamare le note con i &amp;bemolle</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="40"/>
        <source>String #&amp;%1:</source>
        <translation>Corda &amp;%1:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="41"/>
        <source>String #%1 note</source>
        <translation>Corda %1, nota</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="43"/>
        <source>String #%1 octave</source>
        <translation>Corda %1, ottava</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="45"/>
        <source>String #%1 offset in cents</source>
        <translation>Corda %1, scostamento in cent</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Capo</name>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="74"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="75"/>
        <source>Fret %1</source>
        <translation>Traste %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="50"/>
        <source>The help viewer cannot keep its index in &quot;%1&quot;.</source>
        <translation>La ayuda no puede guardar su índice en «%1».</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="65"/>
        <location filename="../src/ui/HelpWindow.cpp" line="76"/>
        <source>The help file &quot;%1&quot; could not be opened: %2</source>
        <translation>No se pudo abrir el archivo de ayuda «%1»: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="68"/>
        <source>it is not a help file</source>
        <translation>no es un archivo de ayuda</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="69"/>
        <source>it does not exist</source>
        <translation>no existe</translation>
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
        <translation>Sin servidor de sonido</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="19"/>
        <source>No sound device</source>
        <translation>Sin dispositivo de sonido</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="22"/>
        <source>Listening could not be started: </source>
        <translation>No se pudo empezar a escuchar: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="23"/>
        <source>Listening stopped: </source>
        <translation>Se dejó de escuchar: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="26"/>
        <source>The number of seconds must be greater than zero and less than 32.</source>
        <translation>El número de segundos debe ser mayor que cero y menor que 32.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="30"/>
        <source>The reference tones cannot sound: %1.</source>
        <translation>Las notas de referencia no pueden sonar: %1.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="31"/>
        <source>No sound has arrived for %1 seconds: the sound server may be stopped or busy.</source>
        <translation>No llega sonido desde hace %1 segundos: puede que el servidor de sonido esté detenido u ocupado.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="33"/>
        <source>The sound device &quot;%1&quot; is gone; Default is chosen instead.</source>
        <translation>El dispositivo de sonido «%1» ya no está; se elige «Predeterminado» en su lugar.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="37"/>
        <source>Corvale could not save its settings to &quot;%1&quot;: %2.</source>
        <translation>Corvale no pudo guardar su configuración en «%1»: %2.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="41"/>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>No se puede mostrar el contenido de la ayuda. Este programa no tiene ayuda asociada.</translation>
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
        <translation>Grabando</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="51"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="52"/>
        <source>Current input</source>
        <translation>Entrada actual</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="55"/>
        <source>%1 (String #1 - Top String)</source>
        <translation>%1 (cuerda 1 - arriba)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="56"/>
        <source>%1 (String #%2)</source>
        <translation>%1 (cuerda %2)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="57"/>
        <source>%1 (String #6 - Bottom String)</source>
        <translation>%1 (cuerda 6 - abajo)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="60"/>
        <source>Tuning meter</source>
        <translation>Indicador de afinación</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="61"/>
        <source>No reading</source>
        <translation>Sin lectura</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="62"/>
        <source>cents</source>
        <translation>cents</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="64"/>
        <source>Input clips</source>
        <translation>Entrada saturada</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="67"/>
        <source>These tunings of your own cannot be read and are left out of the Tuning menu: %1. They stay in the settings file as they are.</source>
        <translation>Estas afinaciones propias no se pueden leer y no aparecen en el menú Afinación: %1. Se conservan tal cual en el archivo de configuración.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="72"/>
        <source>The tuning in use was deleted; Standard is chosen instead.</source>
        <translation>Se eliminó la afinación en uso; se elige Estándar en su lugar.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="76"/>
        <source>New Tuning</source>
        <translation>Afinación nueva</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="77"/>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="78"/>
        <source>A tuning needs a name.</source>
        <translation>Una afinación necesita un nombre.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="79"/>
        <source>A tuning&apos;s name can have at most %1 characters.</source>
        <translation>El nombre de una afinación puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="81"/>
        <source>The name &quot;%1&quot; is taken: each tuning needs a name of its own.</source>
        <translation>El nombre «%1» ya existe: cada afinación necesita un nombre propio.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="83"/>
        <source>String #%1: the note must lie between A1 and E5.</source>
        <translation>Cuerda %1: la nota debe estar entre A1 y E5.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="86"/>
        <source>tune up</source>
        <translation>subir</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="87"/>
        <source>tune down</source>
        <translation>bajar</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="89"/>
        <source>Listening: play one note and let it ring...</source>
        <translation>Escuchando: toque una nota y déjela sonar...</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="90"/>
        <source>No steady note was heard: the reference pitch is unchanged.</source>
        <translation>No se oyó ninguna nota estable: el tono de referencia no cambia.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="92"/>
        <source>The note heard reads 0 cents at A4 = %1 Hz.</source>
        <translation>La nota oída marca 0 cents con La4 = %1 Hz.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="96"/>
        <source>%1, %2 cents, %3 Hz</source>
        <translation>%1, %2 cents, %3 Hz</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="99"/>
        <source>no sound server was found</source>
        <translation>no se encontró ningún servidor de sonido</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="100"/>
        <source>the sound system could not be started</source>
        <translation>no se pudo iniciar el sistema de sonido</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="102"/>
        <source>the sound server did not answer in time</source>
        <translation>el servidor de sonido no respondió a tiempo</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="103"/>
        <source>the sound server has not answered yet</source>
        <translation>el servidor de sonido aún no ha respondido</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="104"/>
        <source>the sound server went away</source>
        <translation>el servidor de sonido desapareció</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="105"/>
        <source>the synthesiser is not available</source>
        <translation>el sintetizador no está disponible</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="106"/>
        <source>the synthesiser could not be set up</source>
        <translation>no se pudo configurar el sintetizador</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="107"/>
        <source>the synthesiser could not be created</source>
        <translation>no se pudo crear el sintetizador</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="110"/>
        <source>no soundfont at %1</source>
        <translation>no hay ningún soundfont en %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="111"/>
        <source>the soundfont %1 could not be loaded</source>
        <translation>no se pudo cargar el soundfont %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="113"/>
        <source>the sound server cannot be reached (%1)</source>
        <translation>no se puede contactar con el servidor de sonido (%1)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="115"/>
        <source>the soundfont sounds nothing for %1</source>
        <translation>el soundfont no hace sonar nada para %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="116"/>
        <source>the soundfont&apos;s %1 sounds %2 cents off its note, further than its tuning can be corrected</source>
        <translation>el %1 del soundfont suena %2 cents fuera de su nota, más de lo que se puede corregir su afinación</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="120"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <location filename="../src/ui/Module1.cpp" line="80"/>
        <source>A guitar tuner: shows how many cents the played string is off its note, and plays reference notes for the six strings.</source>
        <translation>Un afinador de guitarra: muestra cuántos cents se aleja la cuerda tocada de su nota y toca notas de referencia para las seis cuerdas.</translation>
    </message>
    <message>
        <location filename="../src/ui/Module1.cpp" line="130"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="228"/>
        <source>HOME is not set, and the system names no home folder for you: Corvale starts with its defaults and cannot keep its settings this time.</source>
        <translation>HOME no está definido y el sistema no indica ninguna carpeta personal para usted: Corvale se inicia con sus valores predeterminados y esta vez no puede guardar su configuración.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="235"/>
        <source>HOME is not set: Corvale keeps its settings in &quot;%1&quot;, in the home folder the system names for you.</source>
        <translation>HOME no está definido: Corvale guarda su configuración en «%1», en la carpeta personal que el sistema indica para usted.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="262"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: it is not a regular file. Corvale starts with its defaults and leaves it alone; its settings are not saved this time.</source>
        <translation>Corvale no pudo leer su archivo de configuración «%1»: no es un archivo normal. Corvale empieza con sus valores predeterminados y no lo toca; esta vez su configuración no se guarda.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="271"/>
        <source>it is far larger than any settings file Corvale writes</source>
        <translation>es mucho mayor que cualquier archivo de configuración que escribe Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="290"/>
        <source>it is not in a readable format</source>
        <translation>no tiene un formato legible</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="295"/>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="314"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. A copy could not be made either (%3), so Corvale starts with its defaults and will not save its settings over the file this time.</source>
        <translation>Corvale no pudo leer su archivo de configuración «%1»: %2. Tampoco se pudo hacer una copia (%3), así que Corvale empieza con sus valores predeterminados y esta vez no guardará su configuración encima del archivo.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="331"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It cannot replace it either (%3), so it leaves the file alone and will not save its settings this time; the file as it was is kept in &quot;%4&quot;.</source>
        <translation>Corvale no pudo leer su archivo de configuración «%1»: %2. Tampoco puede reemplazarlo (%3), así que deja el archivo como está y esta vez no guardará su configuración; el archivo tal como era se conserva en «%4».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="343"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It starts with its defaults; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale no pudo leer su archivo de configuración «%1»: %2. Empieza con sus valores predeterminados; el archivo tal como era se conserva en «%3».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="348"/>
        <source>Corvale could not read all of its settings file &quot;%1&quot;: %2. The settings it could read are used; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale no pudo leer todo su archivo de configuración «%1»: %2. Se usa la configuración que pudo leer; el archivo tal como era se conserva en «%3».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="390"/>
        <source>a folder of that name is in the way</source>
        <translation>hay una carpeta con ese nombre en su lugar</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="401"/>
        <source>the file could not be written whole</source>
        <translation>el archivo no se pudo escribir completo</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="vanished">no se pudo escribir el archivo</translation>
    </message>
</context>
<context>
    <name>Tuning</name>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="16"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="17"/>
        <source>Drop D</source>
        <translation>Drop D</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="19"/>
        <source>Half Step Down</source>
        <translation>Medio tono abajo</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="24"/>
        <source>Full Step Down</source>
        <translation>Un tono abajo</translation>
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
        <translation>Estándar en C</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="41"/>
        <source>B Standard</source>
        <translation>Estándar en B</translation>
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
        <translation>Editar afinaciones...</translation>
    </message>
</context>
<context>
    <name>corvale::HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="89"/>
        <source>Corvale Help</source>
        <translation>Ayuda de Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="96"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="101"/>
        <source>Type a keyword</source>
        <translation>Escriba una palabra clave</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="102"/>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="105"/>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
</context>
<context>
    <name>corvale::frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.cpp" line="27"/>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="26"/>
        <source>About Corvale</source>
        <translation>Acerca de Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="81"/>
        <source>Corvale icon</source>
        <translation>Icono de Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="200"/>
        <source>A tuner for the six-string guitar: it listens, shows how far each string is off pitch, and plays reference notes.</source>
        <translation>Un afinador para la guitarra de seis cuerdas: escucha, muestra cuánto se desafina cada cuerda y toca notas de referencia.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="316"/>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Estado de la escucha</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="111"/>
        <source>Noise Filter:</source>
        <translation>Filtro de ruido:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="127"/>
        <source>Slide to set the noise level for the tuner</source>
        <translation>Deslice para ajustar el nivel de ruido del afinador</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="130"/>
        <source>Noise Filter</source>
        <translation>Filtro de ruido</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="161"/>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="183"/>
        <source>Sound Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="199"/>
        <source>Choose your sound card</source>
        <translation>Elija su tarjeta de sonido</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="202"/>
        <source>Sound Device</source>
        <translation>Dispositivo de sonido</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="227"/>
        <source>Sound Input:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="243"/>
        <source>Choose your input device</source>
        <translation>Elija su entrada de sonido</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="246"/>
        <source>Sound Input</source>
        <translation>Entrada de sonido</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="269"/>
        <source>The tuning meter shows how in tune your instrument is. Instruments are in tune when the meter reads 0 cents.</source>
        <translation>El indicador muestra lo afinado que está su instrumento. Está afinado cuando el indicador marca 0 cents.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="282"/>
        <source>Input level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="391"/>
        <source>Repeat sound every</source>
        <translation>Repetir cada</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="404"/>
        <source>Repeat period in seconds</source>
        <translation>Periodo de repetición en segundos</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="423"/>
        <source>seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="437"/>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="453"/>
        <location filename="../src/ui/frmMain.ui" line="466"/>
        <source>Arrow pointing at the string&apos;s peg</source>
        <translation>Flecha hacia la clavija de la cuerda</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="481"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="487"/>
        <source>&amp;Tuner</source>
        <translation>A&amp;finador</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="491"/>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="496"/>
        <source>Capo</source>
        <translation>Cejilla</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="511"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="541"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="546"/>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="554"/>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="563"/>
        <source>Precise Reading</source>
        <translation>Lectura precisa</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="574"/>
        <source>Strum Mode</source>
        <translation>Modo todas las cuerdas</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="582"/>
        <source>Guitar Mode</source>
        <translation>Modo guitarra</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="590"/>
        <source>Reference Pitch...</source>
        <translation>Tono de referencia...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="595"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="600"/>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="606"/>
        <source>&amp;About </source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>frmReferencePitch</name>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="6"/>
        <source>Reference Pitch</source>
        <translation>Tono de referencia</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="14"/>
        <source>&amp;A4 =</source>
        <translation>&amp;La4 =</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="24"/>
        <source>A4 in hertz</source>
        <translation>La4 en hercios</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="27"/>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="49"/>
        <source>&amp;Reset to 440</source>
        <translation>&amp;Restablecer a 440</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="56"/>
        <source>&amp;Listen</source>
        <translation>E&amp;scuchar</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="59"/>
        <source>Play one note for two seconds: A4 is set so that it reads 0 cents</source>
        <translation>Toque una nota durante dos segundos: La4 se ajusta para que marque 0 cents</translation>
    </message>
</context>
<context>
    <name>frmTunings</name>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="6"/>
        <source>Edit Tunings</source>
        <translation>Editar afinaciones</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="16"/>
        <source>&amp;Your tunings:</source>
        <translation>&amp;Tus afinaciones:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="26"/>
        <source>Your tunings</source>
        <translation>Tus afinaciones</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="35"/>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="38"/>
        <source>A new tuning, a copy of the one in use</source>
        <translation>Una afinación nueva, copia de la que está en uso</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="48"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="58"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="76"/>
        <source>N&amp;ame:</source>
        <translation>N&amp;ombre:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="97"/>
        <source>String</source>
        <translation>Cuerda</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="104"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="111"/>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="118"/>
        <source>Offset (cents)</source>
        <translation>Desviación (cents)</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="343"/>
        <source>Name the notes with &amp;flats</source>
        <translation>Nombrar las notas con &amp;bemoles</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="40"/>
        <source>String #&amp;%1:</source>
        <translation>Cuerda &amp;%1:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="41"/>
        <source>String #%1 note</source>
        <translation>Cuerda %1, nota</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="43"/>
        <source>String #%1 octave</source>
        <translation>Cuerda %1, octava</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="45"/>
        <source>String #%1 offset in cents</source>
        <translation>Cuerda %1, desviación en cents</translation>
    </message>
</context>
</TS>

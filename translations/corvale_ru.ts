<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Capo</name>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="74"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location filename="../src/ui/TunerMenu.cpp" line="75"/>
        <source>Fret %1</source>
        <translation>Лад %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="50"/>
        <source>The help viewer cannot keep its index in &quot;%1&quot;.</source>
        <translation>Справка не может сохранить свой указатель в «%1».</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="65"/>
        <location filename="../src/ui/HelpWindow.cpp" line="76"/>
        <source>The help file &quot;%1&quot; could not be opened: %2</source>
        <translation>Не удалось открыть файл справки «%1»: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="68"/>
        <source>it is not a help file</source>
        <translation>это не файл справки</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="69"/>
        <source>it does not exist</source>
        <translation>он не существует</translation>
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
        <translation>Нет звукового сервера</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="19"/>
        <source>No sound device</source>
        <translation>Нет аудиоустройства</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="22"/>
        <source>Listening could not be started: </source>
        <translation>Не удалось начать прослушивание: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="23"/>
        <source>Listening stopped: </source>
        <translation>Прослушивание остановлено: </translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="26"/>
        <source>The number of seconds must be greater than zero and less than 32.</source>
        <translation>Число секунд должно быть больше нуля и меньше 32.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="30"/>
        <source>The reference tones cannot sound: %1.</source>
        <translation>Эталонные ноты не могут звучать: %1.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="31"/>
        <source>No sound has arrived for %1 seconds: the sound server may be stopped or busy.</source>
        <translation>Звук не поступает уже %1 секунд: звуковой сервер, возможно, остановлен или занят.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="33"/>
        <source>The sound device &quot;%1&quot; is gone; Default is chosen instead.</source>
        <translation>Аудиоустройство «%1» пропало; вместо него выбрано «По умолчанию».</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="37"/>
        <source>Corvale could not save its settings to &quot;%1&quot;: %2.</source>
        <translation>Corvale не удалось сохранить настройки в «%1»: %2.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="41"/>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Невозможно показать содержание справки. С этой программой не связана справка.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="46"/>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="47"/>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="48"/>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="51"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="52"/>
        <source>Current input</source>
        <translation>Текущий вход</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="55"/>
        <source>%1 (String #1 - Top String)</source>
        <translation>%1 (струна 1 - верхняя)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="56"/>
        <source>%1 (String #%2)</source>
        <translation>%1 (струна %2)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="57"/>
        <source>%1 (String #6 - Bottom String)</source>
        <translation>%1 (струна 6 - нижняя)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="60"/>
        <source>Tuning meter</source>
        <translation>Индикатор строя</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="61"/>
        <source>No reading</source>
        <translation>Нет показаний</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="62"/>
        <source>cents</source>
        <translation>центов</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="64"/>
        <source>Input clips</source>
        <translation>Вход перегружен</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="67"/>
        <source>These tunings of your own cannot be read and are left out of the Tuning menu: %1. They stay in the settings file as they are.</source>
        <translation>Эти собственные строи не удаётся прочитать, и их нет в меню «Строй»: %1. Они остаются в файле настроек без изменений.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="72"/>
        <source>The tuning in use was deleted; Standard is chosen instead.</source>
        <translation>Используемый строй удалён; вместо него выбран «Стандартный».</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="76"/>
        <source>New Tuning</source>
        <translation>Новый строй</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="77"/>
        <source>%1 (copy)</source>
        <translation>%1 (копия)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="78"/>
        <source>A tuning needs a name.</source>
        <translation>У строя должно быть название.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="79"/>
        <source>A tuning&apos;s name can have at most %1 characters.</source>
        <translation>Название строя может содержать не более %1 символов.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="81"/>
        <source>The name &quot;%1&quot; is taken: each tuning needs a name of its own.</source>
        <translation>Название «%1» уже занято: у каждого строя должно быть своё название.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="83"/>
        <source>String #%1: the note must lie between A1 and E5.</source>
        <translation>Струна %1: нота должна лежать в пределах от A1 до E5.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="86"/>
        <source>tune up</source>
        <translation>повысить</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="87"/>
        <source>tune down</source>
        <translation>понизить</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="89"/>
        <source>Listening: play one note and let it ring...</source>
        <translation>Слушаю: сыграйте одну ноту и дайте ей звучать...</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="90"/>
        <source>No steady note was heard: the reference pitch is unchanged.</source>
        <translation>Устойчивая нота не услышана: эталонная высота не изменилась.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="92"/>
        <source>The note heard reads 0 cents at A4 = %1 Hz.</source>
        <translation>Услышанная нота показывает 0 центов при Ля4 = %1 Гц.</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="96"/>
        <source>%1, %2 cents, %3 Hz</source>
        <translation>%1, %2 центов, %3 Гц</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="99"/>
        <source>no sound server was found</source>
        <translation>звуковой сервер не найден</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="100"/>
        <source>the sound system could not be started</source>
        <translation>не удалось запустить звуковую систему</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="102"/>
        <source>the sound server did not answer in time</source>
        <translation>звуковой сервер не ответил вовремя</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="103"/>
        <source>the sound server has not answered yet</source>
        <translation>звуковой сервер ещё не ответил</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="104"/>
        <source>the sound server went away</source>
        <translation>звуковой сервер пропал</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="105"/>
        <source>the synthesiser is not available</source>
        <translation>синтезатор недоступен</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="106"/>
        <source>the synthesiser could not be set up</source>
        <translation>не удалось настроить синтезатор</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="107"/>
        <source>the synthesiser could not be created</source>
        <translation>не удалось создать синтезатор</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="110"/>
        <source>no soundfont at %1</source>
        <translation>нет звукового шрифта по пути %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="111"/>
        <source>the soundfont %1 could not be loaded</source>
        <translation>не удалось загрузить звуковой шрифт %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="113"/>
        <source>the sound server cannot be reached (%1)</source>
        <translation>звуковой сервер недоступен (%1)</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="115"/>
        <source>the soundfont sounds nothing for %1</source>
        <translation>звуковой шрифт ничего не воспроизводит для %1</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="116"/>
        <source>the soundfont&apos;s %1 sounds %2 cents off its note, further than its tuning can be corrected</source>
        <translation>%1 звукового шрифта звучит на %2 цента мимо своей ноты, дальше, чем можно исправить его строй</translation>
    </message>
    <message>
        <location filename="../src/texts/Messages.h" line="120"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <location filename="../src/ui/Module1.cpp" line="80"/>
        <source>A guitar tuner: shows how many cents the played string is off its note, and plays reference notes for the six strings.</source>
        <translation>Гитарный тюнер: показывает, на сколько центов сыгранная струна отклоняется от своей ноты, и играет эталонные ноты для шести струн.</translation>
    </message>
    <message>
        <location filename="../src/ui/Module1.cpp" line="130"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="228"/>
        <source>HOME is not set, and the system names no home folder for you: Corvale starts with its defaults and cannot keep its settings this time.</source>
        <translation>Переменная HOME не задана, и система не указывает для вас домашнюю папку: Corvale запускается с настройками по умолчанию и на этот раз не может сохранить свои настройки.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="235"/>
        <source>HOME is not set: Corvale keeps its settings in &quot;%1&quot;, in the home folder the system names for you.</source>
        <translation>Переменная HOME не задана: Corvale хранит свои настройки в «%1», в домашней папке, которую указывает система.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="262"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: it is not a regular file. Corvale starts with its defaults and leaves it alone; its settings are not saved this time.</source>
        <translation>Corvale не удалось прочитать файл настроек «%1»: это не обычный файл. Corvale запускается с настройками по умолчанию и не трогает его; в этот раз настройки не сохраняются.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="271"/>
        <source>it is far larger than any settings file Corvale writes</source>
        <translation>он гораздо больше любого файла настроек, который записывает Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="290"/>
        <source>it is not in a readable format</source>
        <translation>у него нечитаемый формат</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="295"/>
        <source>it could not be read</source>
        <translation>его не удалось прочитать</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="314"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. A copy could not be made either (%3), so Corvale starts with its defaults and will not save its settings over the file this time.</source>
        <translation>Corvale не удалось прочитать файл настроек «%1»: %2. Сделать копию тоже не удалось (%3), поэтому Corvale запускается с настройками по умолчанию и в этот раз не сохранит настройки поверх файла.</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="331"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It cannot replace it either (%3), so it leaves the file alone and will not save its settings this time; the file as it was is kept in &quot;%4&quot;.</source>
        <translation>Corvale не удалось прочитать файл настроек «%1»: %2. Заменить его тоже нельзя (%3), поэтому файл остаётся как есть, а настройки в этот раз не сохраняются; прежний файл сохранён в «%4».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="343"/>
        <source>Corvale could not read its settings file &quot;%1&quot;: %2. It starts with its defaults; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale не удалось прочитать файл настроек «%1»: %2. Он запускается с настройками по умолчанию; прежний файл сохранён в «%3».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="348"/>
        <source>Corvale could not read all of its settings file &quot;%1&quot;: %2. The settings it could read are used; the file as it was is kept in &quot;%3&quot;.</source>
        <translation>Corvale не удалось прочитать весь файл настроек «%1»: %2. Используются настройки, которые удалось прочитать; прежний файл сохранён в «%3».</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="390"/>
        <source>a folder of that name is in the way</source>
        <translation>мешает папка с таким именем</translation>
    </message>
    <message>
        <location filename="../src/ui/QSettingsStore.cpp" line="401"/>
        <source>the file could not be written whole</source>
        <translation>файл не удалось записать полностью</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="vanished">файл не удалось записать</translation>
    </message>
</context>
<context>
    <name>Tuning</name>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="16"/>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="17"/>
        <source>Drop D</source>
        <translation>Drop D</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="19"/>
        <source>Half Step Down</source>
        <translation>На полтона ниже</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="24"/>
        <source>Full Step Down</source>
        <translation>На тон ниже</translation>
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
        <translation>Стандартный в C</translation>
    </message>
    <message>
        <location filename="../src/tones/Tuning.cpp" line="41"/>
        <source>B Standard</source>
        <translation>Стандартный в B</translation>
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
        <translation>Изменить строи...</translation>
    </message>
</context>
<context>
    <name>corvale::HelpWindow</name>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="89"/>
        <source>Corvale Help</source>
        <translation>Справка Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="96"/>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="101"/>
        <source>Type a keyword</source>
        <translation>Введите ключевое слово</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="102"/>
        <source>Keyword</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <location filename="../src/ui/HelpWindow.cpp" line="105"/>
        <source>&amp;Index</source>
        <translation>&amp;Указатель</translation>
    </message>
</context>
<context>
    <name>corvale::frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.cpp" line="27"/>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="26"/>
        <source>About Corvale</source>
        <translation>О программе Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="81"/>
        <source>Corvale icon</source>
        <translation>Значок Corvale</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="200"/>
        <source>A tuner for the six-string guitar: it listens, shows how far each string is off pitch, and plays reference notes.</source>
        <translation>Тюнер для шестиструнной гитары: слушает, показывает, насколько расстроена каждая струна, и играет эталонные ноты.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmAbout.ui" line="316"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/ui/frmMain.ui" line="67"/>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="86"/>
        <source>Capture state</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="111"/>
        <source>Noise Filter:</source>
        <translation>Фильтр шума:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="127"/>
        <source>Slide to set the noise level for the tuner</source>
        <translation>Сдвиньте, чтобы задать уровень шума для тюнера</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="130"/>
        <source>Noise Filter</source>
        <translation>Фильтр шума</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="161"/>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="183"/>
        <source>Sound Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="199"/>
        <source>Choose your sound card</source>
        <translation>Выберите звуковую карту</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="202"/>
        <source>Sound Device</source>
        <translation>Аудиоустройство</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="227"/>
        <source>Sound Input:</source>
        <translation>Вход:</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="243"/>
        <source>Choose your input device</source>
        <translation>Выберите вход</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="246"/>
        <source>Sound Input</source>
        <translation>Аудиовход</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="269"/>
        <source>The tuning meter shows how in tune your instrument is. Instruments are in tune when the meter reads 0 cents.</source>
        <translation>Индикатор показывает, насколько точно настроен инструмент. Он настроен, когда индикатор показывает 0 центов.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="282"/>
        <source>Input level</source>
        <translation>Уровень входа</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="391"/>
        <source>Repeat sound every</source>
        <translation>Повтор каждые</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="404"/>
        <source>Repeat period in seconds</source>
        <translation>Период повтора в секундах</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="423"/>
        <source>seconds</source>
        <translation>сек.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="437"/>
        <source>Guitar</source>
        <translation>Гитара</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="453"/>
        <location filename="../src/ui/frmMain.ui" line="466"/>
        <source>Arrow pointing at the string&apos;s peg</source>
        <translation>Стрелка на колок струны</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="481"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="487"/>
        <source>&amp;Tuner</source>
        <translation>&amp;Тюнер</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="491"/>
        <source>Tuning</source>
        <translation>Строй</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="496"/>
        <source>Capo</source>
        <translation>Каподастр</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="511"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="541"/>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="546"/>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="554"/>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="563"/>
        <source>Precise Reading</source>
        <translation>Точные показания</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="574"/>
        <source>Strum Mode</source>
        <translation>Режим всех струн</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="582"/>
        <source>Guitar Mode</source>
        <translation>Режим гитары</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="590"/>
        <source>Reference Pitch...</source>
        <translation>Эталонная высота...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="595"/>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="600"/>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Поиск в справке...</translation>
    </message>
    <message>
        <location filename="../src/ui/frmMain.ui" line="606"/>
        <source>&amp;About </source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>frmReferencePitch</name>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="6"/>
        <source>Reference Pitch</source>
        <translation>Эталонная высота</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="14"/>
        <source>&amp;A4 =</source>
        <translation>&amp;Ля4 =</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="24"/>
        <source>A4 in hertz</source>
        <translation>Ля4 в герцах</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="27"/>
        <source> Hz</source>
        <translation> Гц</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="49"/>
        <source>&amp;Reset to 440</source>
        <translation>&amp;Сбросить на 440</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="56"/>
        <source>&amp;Listen</source>
        <translation>Сл&amp;ушать</translation>
    </message>
    <message>
        <location filename="../src/ui/ReferencePitchDialog.ui" line="59"/>
        <source>Play one note for two seconds: A4 is set so that it reads 0 cents</source>
        <translation>Сыграйте одну ноту в течение двух секунд: Ля4 будет установлено так, чтобы она показывала 0 центов</translation>
    </message>
</context>
<context>
    <name>frmTunings</name>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="6"/>
        <source>Edit Tunings</source>
        <translation>Изменить строи</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="16"/>
        <source>&amp;Your tunings:</source>
        <translation>&amp;Ваши строи:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="26"/>
        <source>Your tunings</source>
        <translation>Ваши строи</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="35"/>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="38"/>
        <source>A new tuning, a copy of the one in use</source>
        <translation>Новый строй — копия используемого</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="48"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="58"/>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="76"/>
        <source>N&amp;ame:</source>
        <translation>Н&amp;азвание:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="97"/>
        <source>String</source>
        <translation>Струна</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="104"/>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="111"/>
        <source>Octave</source>
        <translation>Октава</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="118"/>
        <source>Offset (cents)</source>
        <translation>Отклонение (центы)</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.ui" line="343"/>
        <source>Name the notes with &amp;flats</source>
        <translation>Называть ноты с &amp;бемолями</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="40"/>
        <source>String #&amp;%1:</source>
        <translation>Струна &amp;%1:</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="41"/>
        <source>String #%1 note</source>
        <translation>Струна %1, нота</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="43"/>
        <source>String #%1 octave</source>
        <translation>Струна %1, октава</translation>
    </message>
    <message>
        <location filename="../src/ui/TuningsDialog.cpp" line="45"/>
        <source>String #%1 offset in cents</source>
        <translation>Струна %1, отклонение в центах</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CatalogueFailure</name>
    <message>
        <source>Is a directory</source>
        <extracomment>Worded as the system&apos;s own error texts, which the same box shows for the other open failures.</extracomment>
        <translation>Є каталогом</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>Worded as the system&apos;s own error texts, which the same box shows for the other open failures.</extracomment>
        <translation>Не є звичайним файлом</translation>
    </message>
    <message>
        <source>Error reading data from file &apos;catalog.dat&apos;</source>
        <translation>Помилка читання даних із файлу «catalog.dat»</translation>
    </message>
    <message>
        <source>The file &apos;catalog.dat&apos; is empty: it holds no spectral lines.</source>
        <translation>Файл «catalog.dat» порожній: у ньому немає жодної спектральної лінії.</translation>
    </message>
    <message>
        <source>One of the following file operations was unsuccessful: Open, Seek, Read, Close.</source>
        <extracomment>Open, Seek, Read and Close are the names of the operations and stay as they are.</extracomment>
        <translation>Не вдалася одна з таких операцій із файлом: Open, Seek, Read, Close.</translation>
    </message>
    <message>
        <source>Error reading file &apos;catalog.dat&apos;. One of the following file operations was unsuccessful: Open, Seek, Close.</source>
        <extracomment>Open, Seek and Close are the names of the operations and stay as they are.</extracomment>
        <translation>Помилка читання файлу «catalog.dat». Не вдалася одна з таких операцій із файлом: Open, Seek, Close.</translation>
    </message>
    <message>
        <source>Error reading file &apos;catalog.dat&apos;</source>
        <translation>Помилка читання файлу «catalog.dat»</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Помилка файлу!</translation>
    </message>
    <message>
        <source>File Error</source>
        <comment>pass</comment>
        <extracomment>The caption of the box after a failed pass over the file.</extracomment>
        <translation>Помилка файлу</translation>
    </message>
    <message>
        <source>File Error</source>
        <comment>drawing</comment>
        <extracomment>The caption of the box after a failure while drawing.</extracomment>
        <translation>Помилка файлу</translation>
    </message>
    <message>
        <source>Looked for &apos;catalog.dat&apos; in:</source>
        <translation>Файл «catalog.dat» шукали тут:</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one of --export-png, --export-csv and --lamp-colour may be given</source>
        <translation>можна вказати лише одну з опцій --export-png, --export-csv і --lamp-colour</translation>
    </message>
    <message>
        <source>unknown element: %1</source>
        <translation>невідомий елемент: %1</translation>
    </message>
    <message>
        <source>bad stage list: %1 (numbers 1 to 5, separated by commas)</source>
        <translation>хибний список кратностей: %1 (числа від 1 до 5 через кому)</translation>
    </message>
    <message>
        <source>unknown unit: %1 (nm or A)</source>
        <translation>невідома одиниця: %1 (nm або A)</translation>
    </message>
    <message>
        <source>unknown scale: %1 (linear, log10 or ln)</source>
        <translation>невідома шкала: %1 (linear, log10 або ln)</translation>
    </message>
    <message>
        <source>--exposure needs a whole number from 0 to 100</source>
        <translation>--exposure потребує цілого числа від 0 до 100</translation>
    </message>
    <message>
        <source>--colouring takes only: off</source>
        <translation>--colouring приймає лише: off</translation>
    </message>
    <message>
        <source>nothing to do: give --export-png FILE, --export-csv FILE or --lamp-colour ELEMENT</source>
        <translation>нічого робити: вкажіть --export-png ФАЙЛ, --export-csv ФАЙЛ або --lamp-colour ЕЛЕМЕНТ</translation>
    </message>
    <message>
        <source>--lamp-colour takes the visible lines; --from and --to do not apply</source>
        <translation>--lamp-colour бере видимі лінії; --from і --to тут не діють</translation>
    </message>
    <message>
        <source>no stage given</source>
        <translation>не вказано жодної кратності іонізації</translation>
    </message>
    <message>
        <source>--to must be above --from</source>
        <translation>--to має бути більшим за --from</translation>
    </message>
    <message>
        <source>unexpected argument: %1 (see --help)</source>
        <translation>неочікуваний аргумент: %1 (див. --help)</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 потребує значення</translation>
    </message>
    <message>
        <source>--%1 is given twice with different values</source>
        <translation>--%1 задано двічі з різними значеннями</translation>
    </message>
    <message>
        <source>two different elements are given</source>
        <translation>задано два різні елементи</translation>
    </message>
    <message>
        <source>--%1 needs a number</source>
        <translation>--%1 потребує числа</translation>
    </message>
    <message>
        <source>Usage: iridane [OPTIONS]
Without options, the program opens its window.

  --export-png FILE        write the spectrum band with its ruler as PNG, and end
  --export-csv FILE        write the lines in view as CSV, and end
  --lamp-colour ELEMENT    print the lamp colour (#RRGGBB, or none), and end
  --element SYMBOL|NUMBER  the element (default H)
  --stages 1,2,...         the ionisation stages, 1 neutral .. 5 (default 1)
  --from A --to B          the view, in the units (default the visible range)
  --units nm|A             the units of the ruler and the view
  --scale linear|log10|ln  the scale type
  --exposure 0..100        the exposure (default 50)
  --absorption             dark lines on white light
  --colouring off          the spectrum in grey
  -h, --help               this text
  -V, --version            the version

No display is needed and nothing is asked. The stored settings are read where
there are any (units, scale, darker borders, ruler colour); the options override
them and nothing is written. Each file is written whole or not at all.
Exit codes: 0 done, 1 a failure (the catalogue, or writing the file),
2 a bad command line.
</source>
        <extracomment>The options and their values (FILE, ELEMENT, nm|A...) stay as they are; the columns line up.</extracomment>
        <translation>Використання: iridane [ОПЦІЇ]
Без опцій програма відкриває своє вікно.

  --export-png ФАЙЛ        записати смугу спектра зі шкалою як PNG і завершити
  --export-csv ФАЙЛ        записати лінії на екрані як CSV і завершити
  --lamp-colour ЕЛЕМЕНТ    вивести колір лампи (#RRGGBB або none) і завершити
  --element СИМВОЛ|НОМЕР   елемент (типово H)
  --stages 1,2,...         кратності іонізації, 1 нейтральний .. 5 (типово 1)
  --from A --to B          діапазон в одиницях шкали (типово видимий)
  --units nm|A             одиниці шкали й діапазону
  --scale linear|log10|ln  тип шкали
  --exposure 0..100        експозиція (типово 50)
  --absorption             темні лінії на тлі білого світла
  --colouring off          спектр у сірому
  -h, --help               цей текст
  -V, --version            версія

Екран не потрібен, і програма нічого не питає. Збережені налаштування читаються,
якщо вони є (одиниці, шкала, темніші краї, колір шкали); опції мають перевагу
над ними, і нічого не записується. Кожен файл записується цілком або ніяк.
Коди виходу: 0 виконано, 1 помилка (каталогу або запису файлу),
2 хибний командний рядок.
</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>neutral</source>
        <translation>нейтрального</translation>
    </message>
    <message>
        <source>singly ionized</source>
        <translation>однократно іонізованого</translation>
    </message>
    <message>
        <source>doubly ionized</source>
        <translation>двократно іонізованого</translation>
    </message>
    <message>
        <source>triply ionized</source>
        <translation>трикратно іонізованого</translation>
    </message>
    <message>
        <source>quadruply ionized</source>
        <translation>чотирикратно іонізованого</translation>
    </message>
    <message>
        <source>1 spectral line of %1 element, with a relative intensity of %2</source>
        <extracomment>%1: the stage word (&quot;neutral&quot;, &quot;singly ionized&quot;...), %2: the intensity.</extracomment>
        <translation>1 спектральна лінія %1 атома з відносною інтенсивністю %2</translation>
    </message>
    <message>
        <source>The wavelength of this line in air is %1</source>
        <translation>Довжина хвилі цієї лінії у повітрі становить %1</translation>
    </message>
    <message>
        <source>The wavelength of this line in vacuum is %1</source>
        <translation>Довжина хвилі цієї лінії у вакуумі становить %1</translation>
    </message>
    <message>
        <source>Additional information:</source>
        <translation>Додаткова інформація:</translation>
    </message>
    <message numerus="yes">
        <source>%n spectral lines with a total relative intensity of %1</source>
        <comment>2 to 4 lines</comment>
        <translation>
            <numerusform>%n спектральна лінія із сумарною відносною інтенсивністю %1</numerusform>
            <numerusform>%n спектральні лінії із сумарною відносною інтенсивністю %1</numerusform>
            <numerusform>%n спектральних ліній із сумарною відносною інтенсивністю %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spectral lines with a total relative intensity of %1</source>
        <comment>5 lines or more</comment>
        <translation>
            <numerusform>%n спектральна лінія із сумарною відносною інтенсивністю %1</numerusform>
            <numerusform>%n спектральні лінії із сумарною відносною інтенсивністю %1</numerusform>
            <numerusform>%n спектральних ліній із сумарною відносною інтенсивністю %1</numerusform>
        </translation>
    </message>
    <message>
        <source>You can select and enlarge this area to increase the details.</source>
        <translation>Можна виділити й збільшити цю ділянку, щоб побачити більше подробиць.</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Гідроген</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Гелій</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Літій</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Берилій</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Бор</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Карбон</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Нітроген</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Оксиген</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Флуор</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Натрій</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Магній</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Алюміній</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Силіцій</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Фосфор</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Сульфур</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Хлор</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Аргон</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Калій</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Кальцій</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Скандій</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Титан</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Ванадій</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Хром</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Манган</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Ферум</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Кобальт</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Нікол</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Купрум</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Цинк</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Галій</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Германій</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Арсен</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Селен</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Бром</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Криптон</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Рубідій</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Стронцій</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Ітрій</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Цирконій</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Ніобій</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Молібден</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Технецій</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Рутеній</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Родій</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Паладій</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Аргентум</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Кадмій</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Індій</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Станум</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Стибій</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Телур</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Йод</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ксенон</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Цезій</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Барій</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Лантан</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Церій</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Празеодим</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Неодим</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Прометій</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Самарій</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Європій</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Гадоліній</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Тербій</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Диспрозій</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Гольмій</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Ербій</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Тулій</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Ітербій</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Лютецій</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Гафній</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Тантал</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Вольфрам</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Реній</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Осмій</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Іридій</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Платина</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Аурум</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Меркурій</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Талій</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Плюмбум</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Бісмут</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Полоній</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Астат</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Радон</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Францій</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Радій</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Актиній</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Торій</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Протактиній</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Уран</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Нептуній</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Плутоній</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Америцій</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Кюрій</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Берклій</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Каліфорній</translation>
    </message>
    <message>
        <source>Einsteinium </source>
        <translation>Ейнштейній</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Not a regular file; only a regular file is replaced</source>
        <translation>Це не звичайний файл; замінюється лише звичайний файл</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Iridane Help</source>
        <translation>Довідка Iridane</translation>
    </message>
    <message>
        <source>The help file was not found: %1</source>
        <extracomment>%1: the path of the help page looked for.</extracomment>
        <translation>Файл довідки не знайдено: %1</translation>
    </message>
    <message>
        <source>irid_eng.html</source>
        <extracomment>The file name of the help page in this language, in the program&apos;s help folder.</extracomment>
        <translation>iridane_uk.html</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>|Draw the spectrum of the chosen element</source>
        <extracomment>The start button&apos;s hint before the first language switch: no tooltip.</extracomment>
        <translation>|Намалювати спектр вибраного елемента</translation>
    </message>
    <message>
        <source>Spectrum|Left and Right arrows: next line, Home and End: first and last, Enter: zoom in</source>
        <translation>Спектр|Стрілки ліворуч і праворуч: наступна лінія, Home і End: перша й остання, Enter: збільшення</translation>
    </message>
    <message>
        <source>Save picture...|Save the spectrum with its scale as a PNG picture (Ctrl+S)</source>
        <translation>Зберегти зображення...|Зберегти спектр зі шкалою як зображення PNG (Ctrl+S)</translation>
    </message>
    <message>
        <source>Language|The language of the program&apos;s texts</source>
        <translation>Мова|Мова текстів програми</translation>
    </message>
    <message>
        <source>Lines in view|A table of the spectral lines in the current view (Ctrl+L)</source>
        <translation>Лінії на екрані|Таблиця спектральних ліній, які зараз на екрані (Ctrl+L)</translation>
    </message>
    <message>
        <source>Copy picture|Copy the spectrum with its scale to the clipboard (Ctrl+Shift+C)</source>
        <translation>Копіювати зображення|Копіювати спектр зі шкалою в буфер обміну (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Absorption spectrum|Toggle the absorption spectrum: dark lines on white light (Ctrl+B)</source>
        <translation>Спектр поглинання|Увімкнути або вимкнути спектр поглинання: темні лінії на тлі білого світла (Ctrl+B)</translation>
    </message>
    <message>
        <source>Compare spectra...|The spectra of several elements on one axis (Ctrl+K)</source>
        <translation>Порівняти спектри...|Спектри кількох елементів на спільній осі (Ctrl+K)</translation>
    </message>
    <message>
        <source>| </source>
        <extracomment>The panels&apos; own hint: no tooltip, and a blank status line.</extracomment>
        <translation>| </translation>
    </message>
    <message>
        <source>Visible spectrum|Show the visible spectrum of an element, making it the default mode</source>
        <translation>Видимий спектр|Показати видимий спектр елемента й зробити це типовим режимом</translation>
    </message>
    <message>
        <source>Full spectrum|Show the full spectrum of an element, making it the default mode</source>
        <translation>Повний спектр|Показати повний спектр елемента й зробити це типовим режимом</translation>
    </message>
    <message>
        <source>Spectrum coloring|Toggle spectrum coloring in the visible light range</source>
        <translation>Забарвлення спектра|Увімкнути або вимкнути забарвлення спектра у видимому діапазоні</translation>
    </message>
    <message>
        <source>Zoom in|Zoom in 2x, or to the selected range</source>
        <translation>Збільшити|Збільшити вдвічі або до виділеного діапазону</translation>
    </message>
    <message>
        <source>Zoom out|Zoom out 2x</source>
        <translation>Зменшити|Зменшити вдвічі</translation>
    </message>
    <message>
        <source>Spectrum intensity|Set relative spectrum intensity (film exposure)</source>
        <translation>Інтенсивність спектра|Установити відносну інтенсивність спектра (експозицію плівки)</translation>
    </message>
    <message>
        <source>Options|Program options</source>
        <translation>Параметри|Параметри програми</translation>
    </message>
    <message>
        <source>About...|Information about the program</source>
        <translation>Про програму...|Відомості про програму</translation>
    </message>
    <message>
        <source>Help|Help</source>
        <translation>Довідка|Довідка</translation>
    </message>
    <message>
        <source>Exit|Quit the program</source>
        <translation>Вихід|Завершити роботу програми</translation>
    </message>
    <message>
        <source>Left|Move left on the spectrum</source>
        <translation>Ліворуч|Прокрутити спектр ліворуч</translation>
    </message>
    <message>
        <source>Click to change scale type</source>
        <extracomment>No bar: the tooltip and the status line say the same.</extracomment>
        <translation>Клацніть, щоб змінити тип шкали</translation>
    </message>
    <message>
        <source>Click to change scale units</source>
        <translation>Клацніть, щоб змінити одиниці шкали</translation>
    </message>
    <message>
        <source>Draw the spectrum of the chosen element</source>
        <translation>Намалювати спектр вибраного елемента</translation>
    </message>
    <message>
        <source>Right|Move right on the spectrum</source>
        <translation>Праворуч|Прокрутити спектр праворуч</translation>
    </message>
    <message>
        <source>|Click to draw a rainbow (white light spectrum)</source>
        <extracomment>No tooltip: the icon&apos;s hint is only in the status line.</extracomment>
        <translation>|Клацніть, щоб намалювати веселку (спектр білого світла)</translation>
    </message>
    <message>
        <source>Switch to English / Przełącz na angielski|Przełącz język programu na angielski</source>
        <extracomment>Said in English and in Polish, whatever the language in force.</extracomment>
        <translation>Switch to English / Перемкнути на англійську|Перемкнути мову програми на англійську</translation>
    </message>
    <message>
        <source>Przelacz na polski / Switch to Polish|Switch program interface language to Polish</source>
        <extracomment>Said in Polish (without its accents, as the button always had it) and in English.</extracomment>
        <translation>Przełącz na polski / Перемкнути на польську|Перемкнути мову програми на польську</translation>
    </message>
</context>
<context>
    <name>Remark</name>
    <message>
        <source>band head</source>
        <translation>band head</translation>
    </message>
    <message>
        <source>complex</source>
        <translation>complex</translation>
    </message>
    <message>
        <source>line consists of two unresolved lines</source>
        <translation>line consists of two unresolved lines</translation>
    </message>
    <message>
        <source>line is hazy</source>
        <translation>line is hazy</translation>
    </message>
    <message>
        <source>shaded to longer wavelengths</source>
        <translation>shaded to longer wavelengths</translation>
    </message>
    <message>
        <source>peturbed by a close line</source>
        <translation>peturbed by a close line</translation>
    </message>
    <message>
        <source>easily reversed</source>
        <translation>easily reversed</translation>
    </message>
    <message>
        <source>shaded to shorter wavelengths</source>
        <translation>shaded to shorter wavelengths</translation>
    </message>
    <message>
        <source>line is wide</source>
        <translation>line is wide</translation>
    </message>
</context>
<context>
    <name>ScaleButton</name>
    <message>
        <source>scale type: log10</source>
        <translation>тип шкали: log10</translation>
    </message>
    <message>
        <source>scale type: ln</source>
        <translation>тип шкали: ln</translation>
    </message>
    <message>
        <source>scale type: linear</source>
        <translation>тип шкали: лінійна</translation>
    </message>
    <message>
        <source>units: Angstroms</source>
        <translation>одиниці: ангстреми</translation>
    </message>
    <message>
        <source>units: nanometers</source>
        <translation>одиниці: нанометри</translation>
    </message>
</context>
<context>
    <name>Spectrum</name>
    <message>
        <source>OK.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Move mouse over one of the visible spectral lines to get further information</source>
        <translation>Наведіть мишу на одну з видимих спектральних ліній, щоб дізнатися більше</translation>
    </message>
    <message>
        <source>No lines to display with such line type choice and spectrum range.</source>
        <translation>За такого вибору типів ліній і діапазону спектра немає ліній для показу.</translation>
    </message>
    <message>
        <source>No lines to display with such line type choice and spectrum range. Try increasing the range (i.e. zoom out of the spectrum) or choose more line types of the element.</source>
        <translation>За такого вибору типів ліній і діапазону спектра немає ліній для показу. Спробуйте збільшити діапазон (тобто зменшити спектр) або виберіть більше типів ліній елемента.</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>neutral</source>
        <translation>нейтральний</translation>
    </message>
    <message>
        <source>singly ionized</source>
        <translation>однократно іонізований</translation>
    </message>
    <message>
        <source>doubly ionized</source>
        <translation>двократно іонізований</translation>
    </message>
    <message>
        <source>triply ionized</source>
        <translation>трикратно іонізований</translation>
    </message>
    <message>
        <source>quadruply ionized</source>
        <translation>чотирикратно іонізований</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Warning!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Further zooming in is pointless, and might even be dangerous for the stability of the program. Action cancelled.</source>
        <translation>Подальше збільшення не має сенсу і навіть може загрожувати стабільності програми. Дію скасовано.</translation>
    </message>
    <message>
        <source>Zooming into such a small range might be dangerous for the stability of the program. Action cancelled.</source>
        <translation>Збільшення до такого малого діапазону може загрожувати стабільності програми. Дію скасовано.</translation>
    </message>
</context>
<context>
    <name>shell::AboutBox</name>
    <message>
        <source>Questions? Suggestions?       Send the author an e-mail:</source>
        <comment>before the first language switch</comment>
        <translation>Запитання? Пропозиції?       Напишіть авторові листа:</translation>
    </message>
    <message>
        <source>Questions? Suggestions?       Send the author an e-mail:</source>
        <translation>Запитання? Пропозиції?       Напишіть авторові листа:</translation>
    </message>
    <message>
        <source>About the program...</source>
        <translation>Про програму...</translation>
    </message>
</context>
<context>
    <name>shell::ComparisonWindow</name>
    <message>
        <source>Add row|Adds a row for another element (at most 4)</source>
        <translation>Додати рядок|Додає рядок для ще одного елемента (не більше 4)</translation>
    </message>
    <message>
        <source>Remove row|Removes the last row (at least 2 stay)</source>
        <translation>Вилучити рядок|Вилучає останній рядок (залишаються щонайменше 2)</translation>
    </message>
    <message>
        <source>Element|The element whose spectrum this row shows</source>
        <translation>Елемент|Елемент, спектр якого показує цей рядок</translation>
    </message>
    <message>
        <source>Ionisation stages|Which stages&apos; lines this row draws (I: the neutral atom)</source>
        <translation>Кратності іонізації|Лінії яких кратностей іонізації малює цей рядок (I — нейтральний атом)</translation>
    </message>
    <message>
        <source>Lamp colour|The colour a discharge lamp of this element glows, from the visible lines of the ticked stages</source>
        <translation>Колір лампи|Колір світіння газорозрядної лампи з цим елементом за видимими лініями вибраних кратностей</translation>
    </message>
    <message>
        <source>Spectrum|Point at a line with the mouse or the arrow keys to read its description; the view follows the main window</source>
        <translation>Спектр|Наведіть мишу на лінію або виберіть її стрілками, щоб прочитати опис; вигляд як у головному вікні</translation>
    </message>
    <message>
        <source>Shared lines|Marks: columns with lines in two or more rows</source>
        <translation>Спільні лінії|Позначки: стовпці з лініями у двох або більше рядках</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Compare spectra</source>
        <translation>Порівняння спектрів</translation>
    </message>
    <message>
        <source>no visible line</source>
        <translation>немає видимих ліній</translation>
    </message>
    <message>
        <source>(mixed NIST intensity scales)</source>
        <translation>(змішані шкали інтенсивності NIST)</translation>
    </message>
</context>
<context>
    <name>shell::LinesModel</name>
    <message>
        <source>air</source>
        <translation>повітря</translation>
    </message>
    <message>
        <source>vacuum</source>
        <translation>вакуум</translation>
    </message>
    <message>
        <source>Stage</source>
        <extracomment>%1: the unit, nm or Å.</extracomment>
        <translation>Кратність іонізації</translation>
    </message>
    <message>
        <source>Wavelength (%1)</source>
        <translation>Довжина хвилі (%1)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середовище</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Інтенсивність</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Примітки</translation>
    </message>
</context>
<context>
    <name>shell::LinesWindow</name>
    <message>
        <source>Save as CSV...</source>
        <translation>Зберегти як CSV...</translation>
    </message>
    <message>
        <source>Lines in view (%1)</source>
        <extracomment>%1: the number of lines in the table.</extracomment>
        <translation>Лінії на екрані (%1)</translation>
    </message>
    <message>
        <source>Lamp colour:</source>
        <extracomment>After the lamp colour when more than one stage is ticked.</extracomment>
        <translation>Колір лампи:</translation>
    </message>
    <message>
        <source>none (no visible line)</source>
        <translation>немає (жодної видимої лінії)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>No lines of %1 of the ticked types in this view.</source>
        <extracomment>In the table&apos;s place when it has no row; %1 is the element&apos;s symbol and name.</extracomment>
        <translation>У цьому вигляді немає ліній %1 позначених типів.</translation>
    </message>
    <message>
        <source>The band shows the white-light rainbow, which has no lines: click &apos;Start&apos; to see the element&apos;s spectrum.</source>
        <translation>Смуга показує веселку білого світла, у якій немає ліній: клацніть «Start», щоб побачити спектр елемента.</translation>
    </message>
    <message>
        <source>(mixes the intensity scales of different NIST spectra; stage I alone is the usual)</source>
        <translation>(змішує шкали інтенсивності різних спектрів NIST; зазвичай лише I)</translation>
    </message>
</context>
<context>
    <name>shell::LowerPanel</name>
    <message>
        <source>Line type selection</source>
        <translation>Вибір типу ліній</translation>
    </message>
    <message>
        <source>Element selection</source>
        <translation>Вибір елемента</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Атомний номер:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Символ:</translation>
    </message>
    <message>
        <source>Spectral line description</source>
        <translation>Опис спектральних ліній</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>Choose an element, line type(s), and click &apos;Start&apos;</source>
        <translation>Виберіть елемент і типи ліній та натисніть «Start»</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Наступний елемент</translation>
    </message>
    <message>
        <source>Previous element</source>
        <translation>Попередній елемент</translation>
    </message>
    <message>
        <source>You need to choose at least one of the available spectral line types in order for the program to function properly. Action cancelled.</source>
        <translation>Щоб програма працювала правильно, виберіть принаймні один із доступних типів спектральних ліній. Дію скасовано.</translation>
    </message>
    <message>
        <source>Watching the rainbow in a black-and-white mode is slightly pointless...</source>
        <translation>Дивитися на веселку в чорно-білому режимі трохи безглуздо...</translation>
    </message>
    <message>
        <source>Watching a rainbow in a black-and-white mode is slightly pointless...</source>
        <translation>Дивитися на веселку в чорно-білому режимі трохи безглуздо...</translation>
    </message>
    <message>
        <source>Really quit the program?</source>
        <translation>Справді вийти з програми?</translation>
    </message>
    <message>
        <source>Don&apos;t run away, dear user...</source>
        <translation>Не тікайте, любий користувачу...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Rainbow (white-light spectrum)</source>
        <extracomment>The rainbow picture of the lower panel, as a screen reader names it.</extracomment>
        <translation>Веселка (спектр білого світла)</translation>
    </message>
    <message>
        <source>Exposure</source>
        <extracomment>The exposure slider, as a screen reader names it.</extracomment>
        <translation>Експозиція</translation>
    </message>
</context>
<context>
    <name>shell::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The page of the ruler&apos;s settings.</extracomment>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Scale type</source>
        <translation>Тип шкали</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Darker colors on visibility borderline</source>
        <translation>Темніші кольори на межах видимості</translation>
    </message>
    <message>
        <source>Show clock in lower right hand corner</source>
        <translation>Показувати годинник справа внизу</translation>
    </message>
    <message>
        <source>Absorption spectrum</source>
        <translation>Спектр поглинання</translation>
    </message>
    <message>
        <source>Scale units</source>
        <translation>Одиниці шкали</translation>
    </message>
    <message>
        <source>nanometers</source>
        <translation>нанометри</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>ангстреми</translation>
    </message>
    <message>
        <source>Scale color:</source>
        <translation>Колір шкали:</translation>
    </message>
    <message>
        <source>Logarithmic scale</source>
        <translation>Логарифмічна шкала</translation>
    </message>
    <message>
        <source>Logarithm type</source>
        <translation>Тип логарифма</translation>
    </message>
    <message>
        <source>common (log10)</source>
        <translation>десятковий (log10)</translation>
    </message>
    <message>
        <source>natural (ln)</source>
        <comment>before the first language switch</comment>
        <translation>натуральний (ln)</translation>
    </message>
    <message>
        <source>natural (ln)</source>
        <translation>натуральний (ln)</translation>
    </message>
    <message>
        <source>Program language selection</source>
        <translation>Вибір мови програми</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>shell::SplashScreen</name>
    <message>
        <source>Your computer is working in 256 or 16 color mode. For proper functioning Iridane needs TrueColor or at least 15 bit Hi-Color mode (32 thousand colors). Run the program anyway? (Definitely not recommended! Try changing color setting in Control Panel instead.) </source>
        <translation>Ваш комп’ютер працює в режимі 256 або 16 кольорів. Для правильної роботи Iridane потрібен режим TrueColor або принаймні 15-бітний HighColor (32 тисячі кольорів). Усе одно запустити програму? (Категорично не рекомендовано! Краще змініть налаштування кольорів екрана.)</translation>
    </message>
    <message>
        <source>OK.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>Завантаження програми...</translation>
    </message>
    <message>
        <source>Scanning data file...</source>
        <translation>Сканування файлу даних...</translation>
    </message>
</context>
<context>
    <name>shell::ToolBar</name>
    <message>
        <source>Intensity regulator available after displaying the spectrum</source>
        <translation>Регулятор яскравості — після показу спектра</translation>
    </message>
</context>
</TS>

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
    <message>
        <source>The file &apos;catalog.dat&apos; is not a catalogue of spectral lines: record %1 is not a line in the order of the elements.</source>
        <translation>Файл &apos;catalog.dat&apos; не є каталогом спектральних ліній: запис %1 не є лінією в порядку елементів.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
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
        <source>bad calibration: %1 (two to four numbers C0,C1,C2,C3, separated by commas)</source>
        <translation>хибне калібрування: %1 (від двох до чотирьох чисел C0,C1,C2,C3 через кому)</translation>
    </message>
    <message>
        <source>--top needs a whole number from 1</source>
        <translation>--top потребує цілого числа від 1</translation>
    </message>
    <message>
        <source>give --calibrate-with or --calibration, not both</source>
        <translation>вкажіть --calibrate-with або --calibration, не обидві</translation>
    </message>
    <message>
        <source>--top applies to --identify</source>
        <translation>--top стосується --identify</translation>
    </message>
    <message>
        <source>%1: the spectrum is in nm already; --calibrate-with and --calibration apply to photos and pixel columns</source>
        <translation>%1: спектр уже в нм; --calibrate-with і --calibration стосуються фото й стовпців пікселів</translation>
    </message>
    <message>
        <source>--temperature needs a number of kelvin from 1000 to 10000</source>
        <translation>--temperature потребує числа кельвінів від 1000 до 10000</translation>
    </message>
    <message>
        <source>only one of --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, --colour and --dips may be given</source>
        <translation>можна вказати лише одну з опцій --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, --colour і --dips</translation>
    </message>
    <message>
        <source>nothing to do: give --export-png FILE, --export-csv FILE, --lamp-colour ELEMENT, --peaks FILE, --identify FILE, --response-from FILE, --transmission FILE, --colour FILE or --dips FILE</source>
        <translation>нічого робити: вкажіть --export-png ФАЙЛ, --export-csv ФАЙЛ, --lamp-colour ЕЛЕМЕНТ, --peaks ФАЙЛ, --identify ФАЙЛ, --response-from ФАЙЛ, --transmission ФАЙЛ, --colour ФАЙЛ або --dips ФАЙЛ</translation>
    </message>
    <message>
        <source>--calibrate-with and --calibration apply to the measured spectra</source>
        <translation>--calibrate-with і --calibration стосуються виміряних спектрів</translation>
    </message>
    <message>
        <source>--transmission and --reference go together</source>
        <translation>--transmission і --reference вказують разом</translation>
    </message>
    <message>
        <source>--dark applies to --transmission</source>
        <translation>--dark стосується --transmission</translation>
    </message>
    <message>
        <source>--measurement applies to --export-png</source>
        <translation>--measurement стосується --export-png</translation>
    </message>
    <message>
        <source>give one of --calibrate-with, --calibration and --calibration-file</source>
        <translation>вкажіть одне з --calibrate-with, --calibration і --calibration-file</translation>
    </message>
    <message>
        <source>--calibration-file and --save-calibration apply to --peaks and --identify</source>
        <translation>--calibration-file і --save-calibration стосуються --peaks і --identify</translation>
    </message>
    <message>
        <source>--save-calibration needs a calibration made: --calibrate-with or --calibration</source>
        <translation>--save-calibration потребує виконаного калібрування: --calibrate-with або --calibration</translation>
    </message>
    <message>
        <source>--live takes only the camera (a name or a number)</source>
        <translation>--live приймає лише камеру (назву або номер)</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1</source>
        <translation>--frames потребує цілого числа від 1</translation>
    </message>
    <message>
        <source>--start needs a number of seconds from 0</source>
        <translation>--start потребує кількості секунд від 0</translation>
    </message>
    <message>
        <source>--frames and --start apply to --peaks and --identify of a video</source>
        <translation>--frames і --start стосуються --peaks і --identify для відео</translation>
    </message>
    <message>
        <source>Usage: iridane [OPTIONS]
       iridane FILE
       iridane --live [CAMERA]
Without options, the program opens its window; with a measured spectrum
(a text file, a JPEG or PNG photo, a video), it opens the measurement window
on it; --live opens the live spectroscope on a camera (a name or a number).

  --export-png FILE        write the spectrum band with its ruler as PNG, and end
  --measurement FILE       with --export-png: draw this measured spectrum&apos;s band
                           and graph with the element&apos;s lines, as its window does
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
  --worksheet              with --export-png: a picture for a worksheet, on light
                           paper with a caption, twice the size
  --peaks FILE             print the peaks of a measured spectrum as CSV
                           (wavelength_nm,height,fwhm_nm), and end
  --identify FILE          print the elements that explain its peaks as CSV
                           (rank,symbol,stages,score,explained,peaks,in_mixture)
  --calibrate-with Hg[,Ar] calibrate a photo or pixel column against these
                           elements&apos; lines, or against a fluorescent lamp&apos;s
                           (mercury and its phosphors): --calibrate-with fluorescent
  --calibration C0,C1[,C2[,C3]]
                           nm = C0 + C1 x + C2 x^2 + C3 x^3 of pixel column x
  --calibration-file FILE  apply a saved calibration (of a photo of that size)
  --save-calibration FILE  save the calibration made, for the next photo
  --top N                  the candidates --identify prints (default 10)
  --response-from FILE     print the spectroscope&apos;s response measured with an
                           incandescent lamp as CSV (wavelength_nm,response)
  --temperature K          the lamp&apos;s temperature (default 2856, halogen 3000-3200)
  --response FILE          correct the intensities of --peaks, --identify and
                           --colour with a response that --response-from printed
  --transmission FILE --reference FILE [--dark FILE]
                           print a sample&apos;s transmission against the reference as
                           CSV (wavelength_nm,transmission,absorbance); empty where
                           the reference is too dim
  --colour FILE            print the CIE 1931 colour of the light as CSV
                           (x,y,cct_K,duv; the last two empty far from white)
  --dips FILE              print the dark lines as CSV (wavelength_nm,depth,
                           fwhm_nm,name), named after the Fraunhofer lines
  --identify ranks by the dark lines instead of the peaks when the light is
  continuous (its median sample at least 35 % of the way from its lowest to its
  highest), and whatever the spectrum with --absorption.
  --frames N               the video frames --peaks and --identify average
                           (default all)
  --start SECONDS          the second of the video they start at (default 0)
  --live [CAMERA]          open the live spectroscope on a camera
  -h, --help               this text
  -V, --version            the version

No display is needed and nothing is asked. The stored settings are read where
there are any (units, scale, darker borders, ruler colour); the options override
them and nothing is written. Each file is written whole or not at all.
Exit codes: 0 done, 1 a failure (the catalogue, reading the spectrum, a failed
calibration, or writing the file), 2 a bad command line (also a photo or a pixel
column without a calibration option).
</source>
        <extracomment>The options and their values (FILE, ELEMENT, nm|A...) stay as they are; the columns line up.</extracomment>
        <translation>Використання: iridane [ОПЦІЇ]
       iridane ФАЙЛ
       iridane --live [КАМЕРА]
Без опцій програма відкриває своє вікно; з виміряним спектром (текстовий файл,
фото JPEG чи PNG, відео) вона відкриває на ньому вікно вимірювання; --live
відкриває живий спектроскоп на камері (назва або номер).

  --export-png ФАЙЛ        записати смугу спектра зі шкалою як PNG і завершити
  --measurement ФАЙЛ       з --export-png: намалювати смугу й графік цього
                           виміряного спектра з лініями елемента, як у його вікні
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
  --worksheet              з --export-png: зображення для робочого аркуша на
                           світлому тлі з підписом, подвійного розміру
  --peaks ФАЙЛ             вивести піки виміряного спектра як CSV
                           (wavelength_nm,height,fwhm_nm) і завершити
  --identify ФАЙЛ          вивести елементи, що пояснюють його піки, як CSV
                           (rank,symbol,stages,score,explained,peaks,in_mixture)
  --calibrate-with Hg[,Ar] відкалібрувати фото або стовпець пікселів за лініями
                           цих елементів або люмінесцентної лампи (ртуть і її
                           люмінофори): --calibrate-with fluorescent
  --calibration C0,C1[,C2[,C3]]
                           нм = C0 + C1 x + C2 x^2 + C3 x^3 стовпця пікселів x
  --calibration-file ФАЙЛ  застосувати збережене калібрування (фото того ж розміру)
  --save-calibration ФАЙЛ  зберегти виконане калібрування для наступного фото
  --top N                  скільки кандидатів виводить --identify (типово 10)
  --response-from ФАЙЛ     вивести чутливість спектроскопа, виміряну лампою
                           розжарювання, як CSV (wavelength_nm,response)
  --temperature K          температура лампи (типово 2856, галогенна 3000-3200)
  --response ФАЙЛ          скоригувати інтенсивності --peaks, --identify і
                           --colour чутливістю, виведеною --response-from
  --transmission ФАЙЛ --reference ФАЙЛ [--dark ФАЙЛ]
                           вивести пропускання зразка відносно еталона як CSV
                           (wavelength_nm,transmission,absorbance); порожньо,
                           де еталон надто темний
  --colour ФАЙЛ            вивести колір світла CIE 1931 як CSV
                           (x,y,cct_K,duv; два останні порожні далеко від білого)
  --dips ФАЙЛ              вивести темні лінії як CSV (wavelength_nm,depth,
                           fwhm_nm,name), названі лініями Фраунгофера
  --identify ранжує за темними лініями замість піків, коли світло неперервне
  (його медіана щонайменше на 35 % шляху від найнижчого до найвищого
  відліку), а з --absorption для будь-якого спектра.
  --frames N               кадри відео, які усереднюють --peaks і --identify
                           (типово всі)
  --start СЕКУНДИ          секунда відео, з якої вони починають (типово 0)
  --live [КАМЕРА]          відкрити живий спектроскоп на камері
  -h, --help               цей текст
  -V, --version            версія

Екран не потрібен, і програма нічого не питає. Збережені налаштування читаються,
якщо вони є (одиниці, шкала, темніші краї, колір шкали); опції мають перевагу
над ними, і нічого не записується. Кожен файл записується цілком або ніяк.
Коди виходу: 0 виконано, 1 помилка (каталогу, читання спектра, невдалого
калібрування або запису файлу), 2 хибний командний рядок (також фото або
стовпець пікселів без опції калібрування).
</translation>
    </message>
    <message>
        <source>the sample and the reference share no wavelengths</source>
        <translation>зразок і еталон не мають спільних довжин хвиль</translation>
    </message>
    <message>
        <source>--response applies to --peaks, --identify and --colour</source>
        <translation>--response стосується --peaks, --identify і --colour</translation>
    </message>
    <message>
        <source>%1: not a video; --frames and --start apply to videos</source>
        <translation>%1: це не відео; --frames і --start стосуються відео</translation>
    </message>
    <message>
        <source>no visible light from 380 to 780 nm, or less than 200 nm of it</source>
        <translation>немає видимого світла від 380 до 780 нм або менше 200 нм цього діапазону</translation>
    </message>
    <message>
        <source>--worksheet applies to --export-png without --measurement</source>
        <translation>--worksheet стосується --export-png без --measurement</translation>
    </message>
    <message>
        <source>bad reference: %1 (fluorescent, or element symbols or numbers, separated by commas)</source>
        <translation>хибний еталон: %1 (fluorescent або символи чи номери елементів, через коми)</translation>
    </message>
    <message>
        <source>--temperature applies to --response-from</source>
        <translation>--temperature стосується --response-from</translation>
    </message>
    <message>
        <source>iridane-cli: this command line opens a window; run iridane for it</source>
        <translation>iridane-cli: цей командний рядок відкриває вікно; запустіть для цього iridane</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>neutral</source>
        <translation>нейтрального</translation>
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
    <message>
        <source>You can select and enlarge this area to increase the details.</source>
        <translation>Можна виділити й збільшити цю ділянку, щоб побачити більше подробиць.</translation>
    </message>
    <message>
        <source>singly ionised</source>
        <translation>однократно іонізованого</translation>
    </message>
    <message>
        <source>doubly ionised</source>
        <translation>двократно іонізованого</translation>
    </message>
    <message>
        <source>triply ionised</source>
        <translation>трикратно іонізованого</translation>
    </message>
    <message>
        <source>quadruply ionised</source>
        <translation>чотирикратно іонізованого</translation>
    </message>
    <message>
        <source>1 spectral line of the %1 atom, with a relative intensity of %2</source>
        <extracomment>%1: the stage word (&quot;neutral&quot;, &quot;singly ionised&quot;...), %2: the intensity.</extracomment>
        <translation>1 спектральна лінія %1 атома з відносною інтенсивністю %2</translation>
    </message>
    <message numerus="yes">
        <source>%n spectral lines with a total relative intensity of %1</source>
        <translation>
            <numerusform>%n спектральна лінія із сумарною відносною інтенсивністю %1</numerusform>
            <numerusform>%n спектральні лінії із сумарною відносною інтенсивністю %1</numerusform>
            <numerusform>%n спектральних ліній із сумарною відносною інтенсивністю %1</numerusform>
        </translation>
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
    <message>
        <source>the catalogue</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>файл налаштувань</translation>
    </message>
    <message>
        <source>This is %1 (%2), which the program reads; it is not written over</source>
        <translation>Це %1 (%2), який читає програма; його не буде перезаписано</translation>
    </message>
    <message>
        <source>the measured spectrum</source>
        <translation>файл виміряного спектра</translation>
    </message>
    <message>
        <source>the saved calibration</source>
        <translation>файл збереженого калібрування</translation>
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
        <source>Zoom in|Zoom in 2x, or to the selected range</source>
        <translation>Збільшити|Збільшити вдвічі або до виділеного діапазону</translation>
    </message>
    <message>
        <source>Zoom out|Zoom out 2x</source>
        <translation>Зменшити|Зменшити вдвічі</translation>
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
    <message>
        <source>Spectrum|Left and Right arrows: next line, Home and End: first and last, Enter: zoom in; the right button holds the menu&apos;s commands</source>
        <translation>Спектр|Стрілки ліворуч і праворуч: наступна лінія, Home і End: перша й остання, Enter: збільшення; права кнопка миші: команди меню</translation>
    </message>
    <message>
        <source>&amp;Save picture...|Save the spectrum with its scale as a PNG picture (Ctrl+S)</source>
        <translation>&amp;Зберегти зображення...|Зберегти спектр зі шкалою як зображення PNG (Ctrl+S)</translation>
    </message>
    <message>
        <source>&amp;Language|The language of the program&apos;s texts</source>
        <translation>&amp;Мова|Мова текстів програми</translation>
    </message>
    <message>
        <source>&amp;Copy picture|Copy the spectrum with its scale to the clipboard (Ctrl+Shift+C)</source>
        <translation>&amp;Копіювати зображення|Копіювати спектр зі шкалою в буфер обміну (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>&amp;Absorption spectrum|Toggle the absorption spectrum: dark lines on white light (Ctrl+B)</source>
        <translation>Спектр по&amp;глинання|Увімкнути або вимкнути спектр поглинання: темні лінії на тлі білого світла (Ctrl+B)</translation>
    </message>
    <message>
        <source>Co&amp;mpare spectra...|The spectra of several elements on one axis (Ctrl+K)</source>
        <translation>Порі&amp;вняти спектри...|Спектри кількох елементів на спільній осі (Ctrl+K)</translation>
    </message>
    <message>
        <source>&amp;Open measured spectrum...|Open a spectrum from a text file, or a JPEG or PNG photo through a grating (Ctrl+O)</source>
        <translation>Ві&amp;дкрити виміряний спектр...|Відкрити спектр із текстового файлу або фото JPEG чи PNG крізь дифракційну ґратку (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save lines as CS&amp;V...|Save the table of the lines in view as a CSV file</source>
        <translation>Зберегти лінії як &amp;CSV...|Зберегти таблицю ліній на екрані у файл CSV</translation>
    </message>
    <message>
        <source>Spectrum colouring|Toggle spectrum colouring in the visible light range</source>
        <translation>Забарвлення спектра|Увімкнути або вимкнути забарвлення спектра у видимому діапазоні</translation>
    </message>
    <message>
        <source>Exposure|Set the relative exposure of the spectrum, as of a film</source>
        <translation>Експозиція|Установити відносну експозицію спектра, як плівки</translation>
    </message>
    <message>
        <source>Save &amp;worksheet picture...|Save the spectrum for a worksheet: light paper, a caption, twice the size (Ctrl+Shift+S)</source>
        <translation>Зображення для &amp;робочого аркуша...|Зберегти спектр для робочого аркуша: світле тло, підпис, подвійний розмір (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>L&amp;ines in view|A table of the spectral lines in the current view (Ctrl+L)</source>
        <translation>&amp;Лінії на екрані|Таблиця спектральних ліній, які зараз на екрані (Ctrl+L)</translation>
    </message>
    <message>
        <source>Measu&amp;red light...|The response, transmission, colour and dark lines of the measured spectrum (Ctrl+M)</source>
        <translation>Виміряне св&amp;ітло...|Чутливість, пропускання, колір і темні лінії виміряного спектра (Ctrl+M)</translation>
    </message>
    <message>
        <source>Liv&amp;e spectroscope...|A camera&apos;s or a video&apos;s spectrum, averaged, calibrated and identified as it runs (Ctrl+Shift+O)</source>
        <translation>&amp;Живий спектроскоп...|Спектр з камери чи відео, що усереднюється, калібрується й розпізнається на ходу (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Fraun&amp;hofer letters|Marks the Fraunhofer lines over the absorption spectrum (Ctrl+Shift+F)</source>
        <translation>Літери &amp;Фраунгофера|Позначає лінії Фраунгофера над спектром поглинання (Ctrl+Shift+F)</translation>
    </message>
</context>
<context>
    <name>MeasuredFile</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>файл має %1 байтів, більше ніж %2</translation>
    </message>
    <message>
        <source>this is a binary file, not text</source>
        <translation>це двійковий файл, а не текст</translation>
    </message>
    <message>
        <source>more than %1 rows of numbers</source>
        <translation>понад %1 рядків чисел</translation>
    </message>
    <message>
        <source>no rows of numbers</source>
        <translation>немає рядків із числами</translation>
    </message>
    <message>
        <source>only one row of numbers</source>
        <translation>лише один рядок чисел</translation>
    </message>
    <message>
        <source>a number that is infinite or too large</source>
        <translation>число нескінченне або завелике</translation>
    </message>
    <message>
        <source>a field that is no number</source>
        <translation>поле, що не є числом</translation>
    </message>
    <message>
        <source>%1 numbers in a row (at most 2: wavelength and intensity)</source>
        <translation>%1 чисел у рядку (щонайбільше 2: довжина хвилі й інтенсивність)</translation>
    </message>
    <message>
        <source>%2 numbers instead of %1</source>
        <translation>%2 чисел замість %1</translation>
    </message>
    <message>
        <source>the wavelength repeats or turns back</source>
        <translation>довжина хвилі повторюється або йде назад</translation>
    </message>
    <message>
        <source>the wavelength is not positive</source>
        <translation>довжина хвилі не додатна</translation>
    </message>
    <message>
        <source>the photo has no pixels</source>
        <translation>фото не має пікселів</translation>
    </message>
    <message>
        <source>the photo of %1 x %2 has more than %3 megapixels</source>
        <translation>фото %1 x %2 має понад %3 мегапікселів</translation>
    </message>
    <message>
        <source>the photo shows no bright band of a spectrum</source>
        <translation>на фото немає яскравої смуги спектра</translation>
    </message>
    <message>
        <source>cannot open the file (%1)</source>
        <translation>не вдається відкрити файл (%1)</translation>
    </message>
    <message>
        <source>the name says JPEG or PNG photo, but the file is none</source>
        <translation>назва вказує на фото JPEG чи PNG, але файл ним не є</translation>
    </message>
    <message>
        <source>a damaged photo (%1)</source>
        <translation>пошкоджене фото (%1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, рядок %2: %3</translation>
    </message>
    <message>
        <source>calibration failed: fewer than 3 peaks</source>
        <translation>калібрування не вдалося: менше ніж 3 піки</translation>
    </message>
    <message>
        <source>calibration failed: the reference has no lines in range</source>
        <translation>калібрування не вдалося: еталон не має ліній у діапазоні</translation>
    </message>
    <message>
        <source>calibration failed: the reference&apos;s strong lines have no peaks (a spectrum of something else?)</source>
        <translation>калібрування не вдалося: біля сильних ліній еталона немає піків (спектр чогось іншого?)</translation>
    </message>
    <message>
        <source>at least 2 points are needed</source>
        <translation>потрібно щонайменше 2 точки</translation>
    </message>
    <message>
        <source>the points share their pixels</source>
        <translation>точки лежать на тих самих пікселях</translation>
    </message>
    <message>
        <source>the scale turns back: two pixels would share a wavelength</source>
        <translation>шкала йде назад: два пікселі мали б однакову довжину хвилі</translation>
    </message>
    <message>
        <source>%1: a photo or a spectrum in pixels needs a calibration (--calibrate-with or --calibration)</source>
        <translation>%1: фото або спектр у пікселях потребує калібрування (--calibrate-with або --calibration)</translation>
    </message>
    <message>
        <source>a fluorescent lamp (%1 and phosphors)</source>
        <translation>люмінесцентної лампи (%1 і люмінофори)</translation>
    </message>
    <message>
        <source>calibration failed: no scale puts more peaks on the lines of %1 than it has terms</source>
        <translation>калібрування не вдалося: жодна шкала не кладе на лінії %1 більше піків, ніж має коефіцієнтів</translation>
    </message>
    <message>
        <source>calibration failed: too few lines of %1 match (%2, where chance alone gives %3); is the lamp really %1?</source>
        <translation>калібрування не вдалося: замало ліній %1 збігається (%2, а сам випадок дає %3); чи це справді лампа %1?</translation>
    </message>
    <message>
        <source>calibration failed: the photo&apos;s colours put the lines of %1 elsewhere (a scale reversed or shifted?)</source>
        <translation>калібрування не вдалося: кольори фото ставлять лінії %1 деінде (шкала обернена чи зсунута?)</translation>
    </message>
    <message>
        <source>the pixel number is not a whole number one after the last</source>
        <translation>номер пікселя не є цілим числом, наступним за попереднім</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a pipe or a device)</source>
        <translation>це не звичайний файл (тека, канал або пристрій)</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes: no saved calibration</source>
        <translation>файл більший за %1 байтів: це не збережене калібрування</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>рядок, що не має вигляду ключ=значення</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 вказано двічі</translation>
    </message>
    <message>
        <source>the value of %1 does not read</source>
        <translation>значення %1 не читається</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>бракує %1</translation>
    </message>
    <message>
        <source>saved by a newer version of the program</source>
        <translation>збережено новішою версією програми</translation>
    </message>
    <message>
        <source>the spectrum is in nm already and needs no calibration</source>
        <translation>спектр уже в нм і не потребує калібрування</translation>
    </message>
    <message>
        <source>the saved calibration was made on a photo and this is a text spectrum, or the other way round</source>
        <translation>збережене калібрування зроблено на фото, а це текстовий спектр, або навпаки</translation>
    </message>
    <message>
        <source>the saved calibration was made on a photo of another size (another camera or setting?)</source>
        <translation>збережене калібрування зроблено на фото іншого розміру (інша камера чи налаштування?)</translation>
    </message>
    <message>
        <source>the spectrum&apos;s band lies outside the saved calibration&apos;s band (has the spectroscope moved?)</source>
        <translation>смуга спектра лежить поза смугою збереженого калібрування (спектроскоп зсунувся?)</translation>
    </message>
    <message>
        <source>the saved calibration turns back within this spectrum</source>
        <translation>збережене калібрування повертає назад у межах цього спектра</translation>
    </message>
    <message>
        <source>calibration failed: half the matched lines of %1 do not predict the other half (%2 nm apart where the fit leaves %3 nm)</source>
        <translation>калібрування не вдалося: половина зіставлених ліній %1 не передбачає другої половини (%2 nm розбіжності, де підгонка лишає %3 nm)</translation>
    </message>
    <message>
        <source>calibration failed: two different scales fit the lines of %1 almost equally well; mark two lines by hand or choose the lamp&apos;s full reference</source>
        <translation>калібрування не вдалося: дві різні шкали майже однаково добре пасують до ліній %1; позначте дві лінії вручну або виберіть повний еталон лампи</translation>
    </message>
</context>
<context>
    <name>MeasuredLight</name>
    <message>
        <source>the lamp&apos;s temperature must be from 1000 to 10000 K</source>
        <translation>температура лампи має бути від 1000 до 10000 K</translation>
    </message>
    <message>
        <source>the lamp&apos;s spectrum needs a wavelength scale and at least ten samples</source>
        <translation>спектр лампи потребує шкали довжин хвиль і щонайменше десяти відліків</translation>
    </message>
    <message>
        <source>the lamp&apos;s spectrum holds no light</source>
        <translation>спектр лампи не містить світла</translation>
    </message>
    <message>
        <source>the lamp gives enough light over less than 50 nm</source>
        <translation>лампа дає достатньо світла в діапазоні, вужчому за 50 нм</translation>
    </message>
    <message>
        <source>the lamp shows bright lines: a response needs an incandescent or halogen lamp</source>
        <translation>лампа має яскраві лінії: для чутливості потрібна лампа розжарювання або галогенна</translation>
    </message>
    <message>
        <source>%1: not a response (two columns, nm and a positive factor, as --response-from prints)</source>
        <translation>%1: це не чутливість (два стовпці, нм і додатний множник, як виводить --response-from)</translation>
    </message>
    <message>
        <source>%1: ranked by its dark lines, as --absorption asks</source>
        <translation>%1: рейтинг за темними лініями, як вимагає --absorption</translation>
    </message>
    <message>
        <source>%1: continuous light with dark lines; ranked by its dark lines</source>
        <translation>%1: неперервне світло з темними лініями; рейтинг за темними лініями</translation>
    </message>
</context>
<context>
    <name>Remark</name>
    <message>
        <source>band head</source>
        <translation>кант смуги</translation>
    </message>
    <message>
        <source>complex</source>
        <translation>складна</translation>
    </message>
    <message>
        <source>line consists of two unresolved lines</source>
        <translation>лінія з двох нерозділених ліній</translation>
    </message>
    <message>
        <source>line is hazy</source>
        <translation>лінія розмита</translation>
    </message>
    <message>
        <source>shaded to longer wavelengths</source>
        <translation>відтінена в бік довших хвиль</translation>
    </message>
    <message>
        <source>easily reversed</source>
        <translation>схильна до самообернення</translation>
    </message>
    <message>
        <source>shaded to shorter wavelengths</source>
        <translation>відтінена в бік коротших хвиль</translation>
    </message>
    <message>
        <source>line is wide</source>
        <translation>лінія широка</translation>
    </message>
    <message>
        <source>perturbed by a close line</source>
        <translation>збурена близькою лінією</translation>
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
        <source>units: nanometres</source>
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
        <translation>За такого вибору кратності іонізації і діапазону спектра немає ліній для показу.</translation>
    </message>
    <message>
        <source>No lines to display with such line type choice and spectrum range. Try increasing the range (i.e. zoom out of the spectrum) or choose more line types of the element.</source>
        <translation>За такого вибору кратності іонізації і діапазону спектра немає ліній для показу. Спробуйте збільшити діапазон (тобто зменшити спектр) або позначте більше кратностей іонізації елемента.</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>neutral</source>
        <translation>нейтральний</translation>
    </message>
    <message>
        <source>singly ionised</source>
        <translation>однократно іонізований</translation>
    </message>
    <message>
        <source>doubly ionised</source>
        <translation>двократно іонізований</translation>
    </message>
    <message>
        <source>triply ionised</source>
        <translation>трикратно іонізований</translation>
    </message>
    <message>
        <source>quadruply ionised</source>
        <translation>чотирикратно іонізований</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start</source>
        <extracomment>The word on the start button&apos;s picture; keep it short (it is drawn in 76 pixels).</extracomment>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>nm</source>
        <extracomment>The nanometre&apos;s symbol in this language.</extracomment>
        <translation>нм</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>no decoder for this video&apos;s format is installed (for H.264 videos from phones, install gstreamer1.0-libav)</source>
        <extracomment>gstreamer1.0-libav is the name of a Debian package and stays as it is.</extracomment>
        <translation>не встановлено декодера для формату цього відео (для відео H.264 з телефонів встановіть gstreamer1.0-libav)</translation>
    </message>
    <message>
        <source>not a video that can be played (%1)</source>
        <translation>це не відео, яке можна відтворити (%1)</translation>
    </message>
    <message>
        <source>the video has no frames from the start given</source>
        <translation>відео не має кадрів від заданого початку</translation>
    </message>
    <message>
        <source>no frame shows a bright band of light</source>
        <translation>жоден кадр не показує яскравої смуги світла</translation>
    </message>
    <message>
        <source>its frames (%1 pixels) are larger than a video may be</source>
        <translation>його кадри (%1 пікселів) більші, ніж може бути у відео</translation>
    </message>
    <message>
        <source>the video gave no frame for %1 seconds</source>
        <translation>відео не дало жодного кадру за %1 с</translation>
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
        <translation>Далі збільшувати не можна: діапазон уже вужчий за 0,001 одиниці шкали. Дію скасовано.</translation>
    </message>
    <message>
        <source>Zooming into such a small range might be dangerous for the stability of the program. Action cancelled.</source>
        <translation>До такого вузького діапазону збільшити не можна. Дію скасовано.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>common logarithmic scale</source>
        <translation>десяткова логарифмічна шкала</translation>
    </message>
    <message>
        <source>natural logarithmic scale</source>
        <translation>натуральна логарифмічна шкала</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>лінійна шкала</translation>
    </message>
    <message>
        <source>The spectrum of white light</source>
        <translation>Спектр білого світла</translation>
    </message>
    <message>
        <source>Absorption spectrum of %1</source>
        <extracomment>%1: the element&apos;s name.</extracomment>
        <translation>Спектр поглинання: %1</translation>
    </message>
    <message>
        <source>Emission spectrum of %1</source>
        <translation>Спектр випромінювання: %1</translation>
    </message>
    <message>
        <source>Ionisation stages: %1</source>
        <extracomment>%1: the ionisation stages shown, as Roman numerals (I neutral, II singly ionised...).</extracomment>
        <translation>Кратність іонізації: %1</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3, %4</source>
        <extracomment>%1 and %2: the range&apos;s bounds, %3: the unit, %4: the scale (&quot;linear scale&quot;).</extracomment>
        <translation>Діапазон: від %1 до %2 %3, %4</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <extracomment>%1: the title of the database, in English.</extracomment>
        <translation>Дані: %1</translation>
    </message>
</context>
<context>
    <name>platform::IniStore</name>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>він більший за 1 МіБ</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program runs on the default settings and does not save them.</source>
        <translation>Не вдається прочитати файл налаштувань %1: %2. Програма працює з типовими налаштуваннями і не зберігає їх.</translation>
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
    <name>shell::LightWindow</name>
    <message>
        <source>Lamp temperature:|The incandescent lamp&apos;s temperature: 2856 K for an ordinary bulb, 3000-3200 K for a halogen lamp</source>
        <translation>Температура лампи:|Температура лампи розжарювання: 2856 K для звичайної лампочки, 3000-3200 K для галогенної</translation>
    </message>
    <message>
        <source>Response from this measurement|The measured lamp divided by Planck&apos;s law at its temperature: how the spectroscope dims each wavelength; saved with the settings</source>
        <translation>Чутливість з цього вимірювання|Виміряна лампа, поділена на закон Планка за її температури: як спектроскоп послаблює кожну довжину хвилі; зберігається з налаштуваннями</translation>
    </message>
    <message>
        <source>Forget the response|Measurements are shown as measured again</source>
        <translation>Забути чутливість|Вимірювання знову показуються як виміряні</translation>
    </message>
    <message>
        <source>Corrected intensities|Divides every measurement by the response: true heights for the identification, the colour and the CSV</source>
        <translation>Скориговані інтенсивності|Ділить кожне вимірювання на чутливість: справжні висоти для розпізнавання, кольору та CSV</translation>
    </message>
    <message>
        <source>Use as reference|The measurement is the white light through nothing or through the pure solvent</source>
        <translation>Як еталон|Вимірювання — це біле світло без зразка або крізь чистий розчинник</translation>
    </message>
    <message>
        <source>Use as dark|The measurement is the dark frame: the light off, taken off both</source>
        <translation>Як темновий|Вимірювання — це темновий кадр: світло вимкнене, віднімається від обох</translation>
    </message>
    <message>
        <source>Add as sample|The measurement is a sample: its transmission against the reference</source>
        <translation>Додати як зразок|Вимірювання — це зразок: його пропускання відносно еталона</translation>
    </message>
    <message>
        <source>Remove sample|Removes the selected sample</source>
        <translation>Вилучити зразок|Вилучає вибраний зразок</translation>
    </message>
    <message>
        <source>Graph|The selected sample&apos;s transmission or absorbance on the main window&apos;s axis; grey: the reference is too dim for a value</source>
        <translation>Графік|Пропускання або оптична густина вибраного зразка на осі головного вікна; сіре: еталон надто темний для значення</translation>
    </message>
    <message>
        <source>Series wavelength:|The wavelength in nm at which the absorbances of the series are read</source>
        <translation>Довжина хвилі серії:|Довжина хвилі в нм, за якої зчитують оптичні густини серії</translation>
    </message>
    <message>
        <source>Series|Type the known concentrations; a sample without one is an unknown, read from the straight line (Beer-Lambert)</source>
        <translation>Серія|Введіть відомі концентрації; зразок без неї невідомий, його зчитують з прямої (Бера-Ламберта)</translation>
    </message>
    <message>
        <source>Copy|Copies the series table (Ctrl+C)</source>
        <translation>Копіювати|Копіює таблицю серії (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save series as CSV...|Writes the series table to a CSV file</source>
        <translation>Зберегти серію як CSV...|Записує таблицю серії у файл CSV</translation>
    </message>
    <message>
        <source>Colour|The CIE 1931 colour of the measured light, its correlated colour temperature and its distance from the Planckian locus (Duv)</source>
        <translation>Колір|Колір CIE 1931 виміряного світла, його корельована колірна температура та відстань від кривої Планка (Duv)</translation>
    </message>
    <message>
        <source>Copy colour|Copies x,y,cct_K,duv</source>
        <translation>Копіювати колір|Копіює x,y,cct_K,duv</translation>
    </message>
    <message>
        <source>Dark lines|The dips of continuous light (sunlight, skylight), named after Fraunhofer&apos;s letters</source>
        <translation>Темні лінії|Провали неперервного світла (сонця, неба), названі літерами Фраунгофера</translation>
    </message>
    <message>
        <source>Fraunhofer letters in the absorption view|Marks the Fraunhofer lines over the main window&apos;s absorption spectrum (Ctrl+Shift+F)</source>
        <translation>Літери Фраунгофера у спектрі поглинання|Позначає лінії Фраунгофера над спектром поглинання головного вікна (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Copy dark lines|Copies the dark lines as CSV</source>
        <translation>Копіювати темні лінії|Копіює темні лінії як CSV</translation>
    </message>
    <message>
        <source>Save dark lines as CSV...|Writes the dark lines to a CSV file</source>
        <translation>Зберегти темні лінії як CSV...|Записує темні лінії у файл CSV</translation>
    </message>
    <message>
        <source>Measured light</source>
        <translation>Виміряне світло</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Пропускання</translation>
    </message>
    <message>
        <source>Absorbance</source>
        <translation>Оптична густина</translation>
    </message>
    <message>
        <source>&amp;Response</source>
        <translation>&amp;Чутливість</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Пропускання</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Колір</translation>
    </message>
    <message>
        <source>&amp;Dark lines</source>
        <translation>&amp;Темні лінії</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Концентрація</translation>
    </message>
    <message>
        <source>Concentration read</source>
        <translation>Зчитана концентрація</translation>
    </message>
    <message>
        <source>Wavelength [nm]</source>
        <translation>Довжина хвилі [нм]</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глибина</translation>
    </message>
    <message>
        <source>FWHM [nm]</source>
        <translation>FWHM [нм]</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>No measurement: open one in the measured-spectrum window (Ctrl+O)</source>
        <translation>Немає вимірювання: відкрийте його у вікні виміряного спектра (Ctrl+O)</translation>
    </message>
    <message>
        <source>%1: calibrate it in the measured-spectrum window first</source>
        <translation>%1: спершу відкалібруйте його у вікні виміряного спектра</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Вимірювання: %1</translation>
    </message>
    <message>
        <source>No response: measure an incandescent lamp, then make the response from it.</source>
        <translation>Немає чутливості: виміряйте лампу розжарювання, потім визначте з неї чутливість.</translation>
    </message>
    <message>
        <source>Response from a lamp at %1 K, from %2 to %3 nm; saved in %4</source>
        <translation>Чутливість з лампи %1 K, від %2 до %3 нм; збережено в %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Reference: %1. Dark: %2. Samples: %3.</source>
        <translation>Еталон: %1. Темновий: %2. Зразки: %3.</translation>
    </message>
    <message>
        <source>A = %1 c + %2, R² = %3 (%4 samples)</source>
        <translation>A = %1 c + %2, R² = %3 (зразків: %4)</translation>
    </message>
    <message>
        <source>The line needs two samples of different concentrations with an absorbance.</source>
        <translation>Для прямої потрібні два зразки різної концентрації з оптичною густиною.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>No colour: the measurement needs a wavelength scale over at least 200 nm of 380-780 nm.</source>
        <translation>Немає кольору: вимірюванню потрібна шкала довжин хвиль щонайменше на 200 нм з 380-780 нм.</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>Correlated colour temperature %1 K, Duv %2</source>
        <translation>Корельована колірна температура %1 K, Duv %2</translation>
    </message>
    <message>
        <source>No colour temperature: the colour is too far from white light (|Duv| above 0.05).</source>
        <translation>Немає колірної температури: колір надто далекий від білого світла (|Duv| понад 0,05).</translation>
    </message>
    <message>
        <source>From the corrected intensities.</source>
        <translation>Зі скоригованих інтенсивностей.</translation>
    </message>
    <message>
        <source>From the intensities as measured.</source>
        <translation>З виміряних інтенсивностей.</translation>
    </message>
    <message>
        <source>%1: oxygen of the Earth&apos;s air (O2)</source>
        <translation>%1: кисень повітря Землі (O2)</translation>
    </message>
    <message>
        <source>%1: CH band of the Sun</source>
        <translation>%1: смуга CH Сонця</translation>
    </message>
    <message>
        <source>The catalogue could not be read: the dark lines are not named.</source>
        <translation>Не вдалося прочитати каталог: темні лінії не названо.</translation>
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
        <translation>Смуга показує веселку білого світла, у якій немає ліній: клацніть «Старт», щоб побачити спектр елемента.</translation>
    </message>
    <message>
        <source>(mixes the intensity scales of different NIST spectra; stage I alone is the usual)</source>
        <translation>(змішує шкали інтенсивності різних спектрів NIST; зазвичай лише I)</translation>
    </message>
    <message>
        <source>Lines in view</source>
        <translation>Лінії на екрані</translation>
    </message>
</context>
<context>
    <name>shell::LiveWindow</name>
    <message>
        <source>The camera was unplugged.</source>
        <translation>Камеру від&apos;єднано.</translation>
    </message>
    <message>
        <source>%1 x %2, %3 frames/s</source>
        <translation>%1 x %2, %3 кадрів/с</translation>
    </message>
    <message>
        <source>The camera stopped: %1</source>
        <translation>Камера зупинилася: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Відкрити відео</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi);;All files (*)</source>
        <translation>Відео (*.mp4 *.mov *.m4v *.webm *.mkv *.avi);;Усі файли (*)</translation>
    </message>
    <message>
        <source>This camera cannot lock its exposure: it brightens dim lines and dims bright ones as it pleases, so heights measured with it are not to be trusted.</source>
        <translation>Ця камера не може заблокувати експозицію: вона підсвітлює слабкі лінії й притемнює яскраві як їй заманеться, тож виміряним нею висотам не можна довіряти.</translation>
    </message>
    <message>
        <source>Clipped in the band: red %1, green %2, blue %3</source>
        <translation>Пересвічено в смузі: червоний %1, зелений %2, синій %3</translation>
    </message>
    <message>
        <source>too bright: lower the exposure</source>
        <translation>надто яскраво: зменште експозицію</translation>
    </message>
    <message>
        <source>Calibrate to see which elements the lamp holds.</source>
        <translation>Відкалібруйте, щоб побачити, які елементи є в лампі.</translation>
    </message>
    <message>
        <source>The lamp holds: %1</source>
        <translation>У лампі є: %1</translation>
    </message>
    <message>
        <source>Frames a second: %1 used, %2 dropped</source>
        <translation>Кадрів за секунду: використано %1, пропущено %2</translation>
    </message>
    <message>
        <source>There is no spectrum to calibrate yet: start a camera or a video first.</source>
        <translation>Ще немає спектра для калібрування: спершу запустіть камеру чи відео.</translation>
    </message>
    <message>
        <source>Unknown element: %1</source>
        <translation>Невідомий елемент: %1</translation>
    </message>
    <message>
        <source>There is no spectrum to keep yet: start a camera or a video first.</source>
        <translation>Ще немає спектра, щоб його зберегти: спершу запустіть камеру чи відео.</translation>
    </message>
    <message>
        <source>Calibrated: %1 nm at the first pixel, %2 nm a pixel</source>
        <translation>Відкалібровано: %1 нм на першому пікселі, %2 нм на піксель</translation>
    </message>
    <message>
        <source>Not calibrated: the graph runs over pixels.</source>
        <translation>Без калібрування: графік іде за пікселями.</translation>
    </message>
    <message>
        <source>The last averaged spectrum is kept.</source>
        <translation>Останній усереднений спектр збережено.</translation>
    </message>
    <message>
        <source>Live spectroscope</source>
        <translation>Живий спектроскоп</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Ка&amp;мера:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>No camera was found. Film the lamp through the grating with a phone and open the video instead.</source>
        <translation>Камеру не знайдено. Зніміть лампу крізь ґратку телефоном і відкрийте відео.</translation>
    </message>
    <message>
        <source>Open &amp;video...</source>
        <translation>Відкрити &amp;відео...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Від&amp;творити</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Крок</translation>
    </message>
    <message>
        <source>&amp;Average over frames:</source>
        <translation>У&amp;середнити за кадрами:</translation>
    </message>
    <message>
        <source>Peak &amp;hold</source>
        <translation>Утримання п&amp;іків</translation>
    </message>
    <message>
        <source>Freeze (Space)</source>
        <translation>Заморозити (Пробіл)</translation>
    </message>
    <message>
        <source>Dark (D)</source>
        <translation>Темновий (D)</translation>
    </message>
    <message>
        <source>Cover the slit, then press: this is subtracted from every frame after</source>
        <translation>Закрийте щілину й натисніть: це віднімається від кожного наступного кадру</translation>
    </message>
    <message>
        <source>No dark</source>
        <translation>Без темнового</translation>
    </message>
    <message>
        <source>&amp;Lock exposure and white balance</source>
        <translation>За&amp;блокувати експозицію та баланс білого</translation>
    </message>
    <message>
        <source>Exposure [ms]:</source>
        <translation>Експозиція [мс]:</translation>
    </message>
    <message>
        <source>Gain [ISO]:</source>
        <translation>Підсилення [ISO]:</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Еталон:</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>Ка&amp;лібрувати</translation>
    </message>
    <message>
        <source>Calibrates the averaged spectrum against the reference&apos;s lines (Ctrl+R)</source>
        <translation>Калібрує усереднений спектр за лініями еталона (Ctrl+R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Makes the averaged spectrum an ordinary measurement, with its frame as the photo (K)</source>
        <translation>Робить усереднений спектр звичайним вимірюванням, з кадром як фото (K)</translation>
    </message>
    <message>
        <source>Live spectrum</source>
        <translation>Живий спектр</translation>
    </message>
    <message>
        <source>Frame with the band&apos;s edges</source>
        <translation>Кадр із краями смуги</translation>
    </message>
    <message>
        <source>There is no camera %1.</source>
        <translation>Немає камери %1.</translation>
    </message>
    <message>
        <source>This camera&apos;s saved calibration does not fit: %1</source>
        <translation>Збережене калібрування цієї камери не підходить: %1</translation>
    </message>
    <message>
        <source>(this camera&apos;s calibration of %1)</source>
        <translation>(калібрування цієї камери від %1)</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>Наживо %1</translation>
    </message>
    <message>
        <source>This camera&apos;s calibration was not saved: %1</source>
        <translation>Калібрування цієї камери не збережено: %1</translation>
    </message>
</context>
<context>
    <name>shell::LowerPanel</name>
    <message>
        <source>Line type selection</source>
        <translation>Кратність іонізації</translation>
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
        <translation>Порядковий номер:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Символ:</translation>
    </message>
    <message>
        <source>Spectral line description</source>
        <translation>Опис спектральних ліній</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Порядковий номер</translation>
    </message>
</context>
<context>
    <name>shell::MainMenuBar</name>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Visible spectrum</source>
        <translation>Видимий &amp;спектр</translation>
    </message>
    <message>
        <source>&amp;Full spectrum</source>
        <translation>&amp;Повний спектр</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>Пара&amp;метри...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>&amp;About Iridane...</source>
        <translation>&amp;Про Iridane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>З&amp;більшити</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <translation>Зм&amp;еншити</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>Choose an element, line type(s), and click &apos;Start&apos;</source>
        <translation>Виберіть елемент і кратність іонізації та натисніть «Старт»</translation>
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
        <translation>Позначте принаймні одну кратність іонізації. Дію скасовано.</translation>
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
    <name>shell::MeasurementWindow</name>
    <message>
        <source>Open measured spectrum...|Opens a spectrum from a text file, or a JPEG or PNG photo (Ctrl+O)</source>
        <translation>Відкрити виміряний спектр...|Відкриває спектр із текстового файлу або фото JPEG чи PNG (Ctrl+O)</translation>
    </message>
    <message>
        <source>Measured spectrum|The band and the intensity on the main window&apos;s axis; blue sticks: the current element&apos;s lines, red marks: the peaks</source>
        <translation>Виміряний спектр|Смуга й інтенсивність на осі головного вікна; сині риски: лінії поточного елемента, червоні позначки: піки</translation>
    </message>
    <message>
        <source>Band edges|The photo&apos;s rows averaged into the spectrum; drag an edge on the thumbnail</source>
        <translation>Краї смуги|Рядки фото, усереднені в спектр; перетягніть край на мініатюрі</translation>
    </message>
    <message>
        <source>Peaks|The peaks above the noise: wavelength, height, full width at half maximum; Ctrl+C copies the selected</source>
        <translation>Піки|Піки над шумом: довжина хвилі, висота, ширина на половині висоти; Ctrl+C копіює вибрані</translation>
    </message>
    <message>
        <source>Copy|Copies the selected peaks (Ctrl+C)</source>
        <translation>Копіювати|Копіює вибрані піки (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save peaks as CSV...|Writes the peaks to a CSV file</source>
        <translation>Зберегти піки як CSV...|Записує піки у файл CSV</translation>
    </message>
    <message>
        <source>Calibrate automatically|Finds the scale that puts the most peaks on the reference&apos;s lines (Ctrl+R)</source>
        <translation>Калібрувати автоматично|Шукає шкалу, що кладе найбільше піків на лінії еталона (Ctrl+R)</translation>
    </message>
    <message>
        <source>Add point|Adds a calibration point: the peak&apos;s pixel and its wavelength</source>
        <translation>Додати точку|Додає точку калібрування: піксель піка та його довжину хвилі</translation>
    </message>
    <message>
        <source>Remove point|Removes the selected calibration point</source>
        <translation>Вилучити точку|Вилучає вибрану точку калібрування</translation>
    </message>
    <message>
        <source>Points|The points of the calibration by hand, each with its residual in nm</source>
        <translation>Точки|Точки ручного калібрування, кожна зі своїм відхиленням у нм</translation>
    </message>
    <message>
        <source>Pixel axis|Shows the spectrum over its pixels, to click peaks for a calibration by hand</source>
        <translation>Вісь у пікселях|Показує спектр за пікселями, щоб клацати піки для ручного калібрування</translation>
    </message>
    <message>
        <source>Which elements?|Ranks the elements by how well their lines explain the peaks (Ctrl+I)</source>
        <translation>Які елементи?|Упорядковує елементи за тим, як добре їхні лінії пояснюють піки (Ctrl+I)</translation>
    </message>
    <message>
        <source>Candidates|Enter or double-click: this element and its stages in the main window</source>
        <translation>Кандидати|Enter або подвійне клацання: цей елемент і його кратності в головному вікні</translation>
    </message>
    <message>
        <source>Choose|Sets this element and its stages in the main window</source>
        <translation>Вибрати|Встановлює цей елемент і його кратності в головному вікні</translation>
    </message>
    <message>
        <source>Measured spectrum</source>
        <translation>Виміряний спектр</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Верх:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Низ:</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Піки</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Елементи</translation>
    </message>
    <message>
        <source>Wavelength [nm]</source>
        <translation>Довжина хвилі [нм]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>FWHM [nm]</source>
        <translation>Напівширина [нм]</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Піксель</translation>
    </message>
    <message>
        <source>Residual [nm]</source>
        <translation>Відхилення [нм]</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <source>Stages</source>
        <translation>Кратності</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Explained peaks</source>
        <translation>Пояснені піки</translation>
    </message>
    <message>
        <source>In mixture</source>
        <translation>У суміші</translation>
    </message>
    <message>
        <source>No spectrum: open a file (Ctrl+O) or drop one on a window</source>
        <translation>Немає спектра: відкрийте файл (Ctrl+O) або перетягніть його на вікно</translation>
    </message>
    <message>
        <source>Photo of %1 x %2: %3</source>
        <translation>Фото %1 x %2: %3</translation>
    </message>
    <message>
        <source>Text spectrum of %1 samples: %2</source>
        <translation>Текстовий спектр, відліків: %1: %2</translation>
    </message>
    <message>
        <source>The file gives wavelengths in nm: no calibration needed</source>
        <translation>Файл містить довжини хвиль у нм: калібрування не потрібне</translation>
    </message>
    <message>
        <source>Calibrated automatically: %1 lines matched, RMS %2 nm</source>
        <translation>Відкалібровано автоматично: зіставлено ліній — %1, СКВ %2 нм</translation>
    </message>
    <message>
        <source>Calibrated by hand: %1 points, RMS %2 nm</source>
        <translation>Відкалібровано вручну: точок — %1, СКВ %2 нм</translation>
    </message>
    <message>
        <source>Calibration given</source>
        <translation>Калібрування задане</translation>
    </message>
    <message>
        <source>Not calibrated: the axis is in pixels</source>
        <translation>Не відкалібровано: вісь у пікселях</translation>
    </message>
    <message>
        <source>pixel %1</source>
        <translation>піксель %1</translation>
    </message>
    <message>
        <source>click a peak on the graph</source>
        <translation>клацніть пік на графіку</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>Mixture: %1</source>
        <translation>Суміш: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Explained lines [nm]: %1</source>
        <translation>Пояснені лінії [нм]: %1</translation>
    </message>
    <message>
        <source>Missing strong lines [nm]: %1</source>
        <translation>Відсутні сильні лінії [нм]: %1</translation>
    </message>
    <message>
        <source>Give a wavelength in nm</source>
        <translation>Введіть довжину хвилі в нм</translation>
    </message>
    <message>
        <source>Unknown reference element: %1</source>
        <translation>Невідомий елемент еталона: %1</translation>
    </message>
    <message>
        <source>Calibrate the spectrum first</source>
        <translation>Спершу відкалібруйте спектр</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Point:|Click a peak on the graph, or walk the peaks with Left and Right and pick one with Enter; then type or pick its wavelength in nm</source>
        <translation>Точка:|Клацніть пік на графіку або пройдіть піки стрілками ліворуч і праворуч і виберіть один клавішею Enter; потім введіть або виберіть його довжину хвилі в нм</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Читання %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reading %1 cancelled</source>
        <translation>Читання %1 скасовано</translation>
    </message>
    <message>
        <source>No peak there: click on a peak (a red mark) or walk to one with Left and Right</source>
        <translation>Тут немає піка: клацніть пік (червону позначку) або перейдіть до нього стрілками ліворуч і праворуч</translation>
    </message>
    <message>
        <source>Reference:|The reference&apos;s elements, symbols separated by commas, or fluorescent (mercury and a tri-phosphor lamp&apos;s phosphors)</source>
        <translation>Еталон:|Елементи еталона, символи через коми, або fluorescent (ртуть і люмінофори трисмугової лампи)</translation>
    </message>
    <message>
        <source>Save as CSV...|Writes the calibrated spectrum (wavelength_nm,intensity,extrapolated) (Ctrl+S)</source>
        <translation>Зберегти спектр як CSV...|Записує відкалібрований спектр (wavelength_nm,intensity,extrapolated) (Ctrl+S)</translation>
    </message>
    <message>
        <source>Spectra (%1);;All files (*)</source>
        <extracomment>%1 is the list of file-name patterns, as it is.</extracomment>
        <translation>Спектри (%1);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Saved:|The calibrations saved before: pick one made with the same spectroscope and apply it, or type a name and save the calibration in force</source>
        <translation>Збережені:|Калібрування, збережені раніше: виберіть зроблене тим самим спектроскопом і застосуйте його або введіть назву і збережіть чинне калібрування</translation>
    </message>
    <message>
        <source>Apply|Applies the saved calibration picked to this photo (of the same size, its band in the same rows)</source>
        <translation>Застосувати|Застосовує вибране збережене калібрування до цього фото (того самого розміру, зі смугою в тих самих рядках)</translation>
    </message>
    <message>
        <source>Save|Saves the calibration in force under the name typed, for the next photo from this spectroscope</source>
        <translation>Зберегти|Зберігає чинне калібрування під введеною назвою для наступного фото з цього спектроскопа</translation>
    </message>
    <message>
        <source>Not a calibration: %1</source>
        <translation>Це не калібрування: %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Збережено як %1</translation>
    </message>
    <message>
        <source>Lines of a fluorescent lamp&apos;s phosphors (Eu, Tb) [nm]: %1</source>
        <translation>Лінії люмінофорів люмінесцентної лампи (Eu, Tb) [nm]: %1</translation>
    </message>
    <message>
        <source>Pick the peak of %1 nm first: click it on the graph, or walk to it with Left and Right and press Enter</source>
        <translation>Спершу виберіть пік %1 нм: клацніть його на графіку або перейдіть до нього стрілками ліворуч і праворуч і натисніть Enter</translation>
    </message>
    <message>
        <source>No saved calibration is named %1</source>
        <translation>Немає збереженого калібрування з назвою %1</translation>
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
        <source>Angstroms</source>
        <translation>ангстреми</translation>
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
        <translation>натуральний (ln)</translation>
    </message>
    <message>
        <source>Program language selection</source>
        <translation>Вибір мови програми</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Darker colours at the edges of visibility</source>
        <translation>Темніші кольори на межах видимості</translation>
    </message>
    <message>
        <source>nanometres</source>
        <translation>нанометри</translation>
    </message>
    <message>
        <source>Scale colour:</source>
        <translation>Колір шкали:</translation>
    </message>
    <message>
        <source>Scale colour</source>
        <translation>Колір шкали</translation>
    </message>
</context>
<context>
    <name>shell::SplashScreen</name>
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
    <message>
        <source>Your computer is working in 256 or 16 colour mode. For proper functioning Iridane needs TrueColor or at least 15 bit Hi-Color mode (32,768 colours). Run the program anyway? (Definitely not recommended! Try changing the colour setting of your display instead.) </source>
        <translation>Ваш комп’ютер працює в режимі 256 або 16 кольорів. Для правильної роботи Iridane потрібен режим TrueColor або принаймні 15-бітний HighColor (32 768 кольорів). Усе одно запустити програму? (Категорично не рекомендовано! Краще змініть налаштування кольорів екрана.)</translation>
    </message>
</context>
<context>
    <name>shell::ToolBar</name>
    <message>
        <source>Exposure control available once the spectrum is drawn</source>
        <translation>Експозиція — після показу спектра</translation>
    </message>
</context>
</TS>

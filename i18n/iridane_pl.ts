<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CatalogueFailure</name>
    <message>
        <source>Is a directory</source>
        <extracomment>Worded as the system&apos;s own error texts, which the same box shows for the other open failures.</extracomment>
        <translation>Jest katalogiem</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>Worded as the system&apos;s own error texts, which the same box shows for the other open failures.</extracomment>
        <translation>Nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Error reading data from file &apos;catalog.dat&apos;</source>
        <translation>Błąd odczytu danych z pliku &apos;catalog.dat&apos;</translation>
    </message>
    <message>
        <source>The file &apos;catalog.dat&apos; is empty: it holds no spectral lines.</source>
        <translation>Plik &apos;catalog.dat&apos; jest pusty: nie zawiera żadnej linii spektralnej.</translation>
    </message>
    <message>
        <source>One of the following file operations was unsuccessful: Open, Seek, Read, Close.</source>
        <extracomment>Open, Seek, Read and Close are the names of the operations and stay as they are.</extracomment>
        <translation>Nie powiodła się jedna z następujących operacji na pliku z danymi: Open, Seek, Read, Close.</translation>
    </message>
    <message>
        <source>Error reading file &apos;catalog.dat&apos;. One of the following file operations was unsuccessful: Open, Seek, Close.</source>
        <extracomment>Open, Seek and Close are the names of the operations and stay as they are.</extracomment>
        <translation>Błąd pliku &apos;catalog.dat&apos;. Nie powiodła się jedna z następujących operacji na pliku: Open, Seek, Close.</translation>
    </message>
    <message>
        <source>Error reading file &apos;catalog.dat&apos;</source>
        <translation>Błąd Pliku &apos;catalog.dat&apos;</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Błąd pliku!</translation>
    </message>
    <message>
        <source>File Error</source>
        <comment>pass</comment>
        <extracomment>The caption of the box after a failed pass over the file.</extracomment>
        <translation>File Error</translation>
    </message>
    <message>
        <source>File Error</source>
        <comment>drawing</comment>
        <extracomment>The caption of the box after a failure while drawing.</extracomment>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Looked for &apos;catalog.dat&apos; in:</source>
        <translation>Szukano pliku &apos;catalog.dat&apos; w:</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one of --export-png, --export-csv and --lamp-colour may be given</source>
        <translation>można podać tylko jedną z opcji --export-png, --export-csv i --lamp-colour</translation>
    </message>
    <message>
        <source>unknown element: %1</source>
        <translation>nieznany pierwiastek: %1</translation>
    </message>
    <message>
        <source>bad stage list: %1 (numbers 1 to 5, separated by commas)</source>
        <translation>zła lista stopni jonizacji: %1 (liczby od 1 do 5 rozdzielone przecinkami)</translation>
    </message>
    <message>
        <source>unknown unit: %1 (nm or A)</source>
        <translation>nieznana jednostka: %1 (nm lub A)</translation>
    </message>
    <message>
        <source>unknown scale: %1 (linear, log10 or ln)</source>
        <translation>nieznana skala: %1 (linear, log10 lub ln)</translation>
    </message>
    <message>
        <source>--exposure needs a whole number from 0 to 100</source>
        <translation>--exposure wymaga liczby całkowitej od 0 do 100</translation>
    </message>
    <message>
        <source>--colouring takes only: off</source>
        <translation>--colouring przyjmuje tylko: off</translation>
    </message>
    <message>
        <source>nothing to do: give --export-png FILE, --export-csv FILE or --lamp-colour ELEMENT</source>
        <translation>nic do zrobienia: podaj --export-png PLIK, --export-csv PLIK lub --lamp-colour PIERWIASTEK</translation>
    </message>
    <message>
        <source>--lamp-colour takes the visible lines; --from and --to do not apply</source>
        <translation>--lamp-colour bierze linie widzialne; --from i --to nie mają tu zastosowania</translation>
    </message>
    <message>
        <source>no stage given</source>
        <translation>nie podano stopnia jonizacji</translation>
    </message>
    <message>
        <source>--to must be above --from</source>
        <translation>--to musi być większe od --from</translation>
    </message>
    <message>
        <source>unexpected argument: %1 (see --help)</source>
        <translation>nieoczekiwany argument: %1 (zobacz --help)</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 wymaga wartości</translation>
    </message>
    <message>
        <source>--%1 is given twice with different values</source>
        <translation>--%1 podano dwa razy z różnymi wartościami</translation>
    </message>
    <message>
        <source>two different elements are given</source>
        <translation>podano dwa różne pierwiastki</translation>
    </message>
    <message>
        <source>--%1 needs a number</source>
        <translation>--%1 wymaga liczby</translation>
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
        <translation>Użycie: iridane [OPCJE]
Bez opcji program otwiera swoje okno.

  --export-png PLIK        zapisz pasmo widma z podziałką jako PNG i zakończ
  --export-csv PLIK        zapisz linie w widoku jako CSV i zakończ
  --lamp-colour PIERW.     wypisz kolor lampy (#RRGGBB lub none) i zakończ
  --element SYMBOL|LICZBA  pierwiastek (domyślnie H)
  --stages 1,2,...         stopnie jonizacji, 1 obojętny .. 5 (domyślnie 1)
  --from A --to B          widok, w jednostkach podziałki (domyślnie widzialny)
  --units nm|A             jednostki podziałki i widoku
  --scale linear|log10|ln  typ skali
  --exposure 0..100        naświetlenie (domyślnie 50)
  --absorption             ciemne linie na tle białego światła
  --colouring off          widmo w szarościach
  -h, --help               ten tekst
  -V, --version            wersja

Nie potrzeba ekranu i o nic nie pyta. Zapisane ustawienia są czytane, jeśli są
(jednostki, skala, ciemniejsze brzegi, kolor podziałki); opcje mają pierwszeństwo
i nic nie jest zapisywane. Każdy plik jest zapisywany w całości albo wcale.
Kody wyjścia: 0 gotowe, 1 błąd (katalogu lub zapisu pliku),
2 błędny wiersz poleceń.
</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>neutral</source>
        <translation>niezjonizowanego</translation>
    </message>
    <message>
        <source>singly ionized</source>
        <translation>zjonizowanego</translation>
    </message>
    <message>
        <source>doubly ionized</source>
        <translation>podwójnie zjonizowanego</translation>
    </message>
    <message>
        <source>triply ionized</source>
        <translation>potrójnie zjonizowanego</translation>
    </message>
    <message>
        <source>quadruply ionized</source>
        <translation>poczwórnie zjonizowanego</translation>
    </message>
    <message>
        <source>1 spectral line of %1 element, with a relative intensity of %2</source>
        <extracomment>%1: the stage word (&quot;neutral&quot;, &quot;singly ionized&quot;...), %2: the intensity.</extracomment>
        <translation>1 linia spektralna pierwiastka %1 o względnym natężeniu %2</translation>
    </message>
    <message>
        <source>The wavelength of this line in air is %1</source>
        <translation>Długość fali tej linii w powietrzu wynosi %1</translation>
    </message>
    <message>
        <source>The wavelength of this line in vacuum is %1</source>
        <translation>Długość fali tej linii w próżni wynosi %1</translation>
    </message>
    <message>
        <source>Additional information:</source>
        <translation>Dodatkowe informacje:</translation>
    </message>
    <message numerus="yes">
        <source>%n spectral lines with a total relative intensity of %1</source>
        <comment>2 to 4 lines</comment>
        <translation>
            <numerusform>%n linie spektralne o względnej sumie natężeń %1</numerusform>
            <numerusform>%n linie spektralne o względnej sumie natężeń %1</numerusform>
            <numerusform>%n linie spektralne o względnej sumie natężeń %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spectral lines with a total relative intensity of %1</source>
        <comment>5 lines or more</comment>
        <translation>
            <numerusform>%n linii spektralnych o względnej sumie natężeń %1</numerusform>
            <numerusform>%n linii spektralnych o względnej sumie natężeń %1</numerusform>
            <numerusform>%n linii spektralnych o względnej sumie natężeń %1</numerusform>
        </translation>
    </message>
    <message>
        <source>You can select and enlarge this area to increase the details.</source>
        <translation>Możesz zaznaczyć i powiększyć ten wycinek w celu zwiększenia rozdzielczości.</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Wodór</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Hel</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Beryl</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Węgiel</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azot</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Tlen</translation>
    </message>
    <message>
        <source>Fluorine</source>
        <translation>Fluor</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sód</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnez</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Glin</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Krzem</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fosfor</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Siarka</translation>
    </message>
    <message>
        <source>Chlorine</source>
        <translation>Chlor</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potas</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Wapń</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Skand</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Tytan</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Wanad</translation>
    </message>
    <message>
        <source>Chromium</source>
        <translation>Chrom</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Kobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nikiel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Miedź</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Cynk</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gal</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsen</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selen</translation>
    </message>
    <message>
        <source>Bromine</source>
        <translation>Brom</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubid</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Stront</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Itr</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Cyrkon</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niob</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molibden</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technet</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruten</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Pallad</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebro</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Kadm</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Ind</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Cyna</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antymon</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellur</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Jod</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Ksenon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Cez</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lantan</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cer</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Prazeodym</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodym</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Promet</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samar</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europ</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolin</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terb</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysproz</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holm</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erb</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Tul</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Iterb</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutet</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafn</translation>
    </message>
    <message>
        <source>Tantalum</source>
        <translation>Tantal</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Wolfram</translation>
    </message>
    <message>
        <source>Rhenium</source>
        <translation>Ren</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osm</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iryd</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platyna</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Rtęć</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Ołów</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bizmut</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polon</translation>
    </message>
    <message>
        <source>Astatine</source>
        <translation>Astat</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Aktyn</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protaktyn</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Pluton</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Ameryk</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Kiur</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkel</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Kaliforn</translation>
    </message>
    <message>
        <source>Einsteinium </source>
        <translation>Einstein </translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Not a regular file; only a regular file is replaced</source>
        <translation>To nie jest zwykły plik; zastępowany jest tylko zwykły plik</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Iridane Help</source>
        <translation>Pomoc programu Iridane</translation>
    </message>
    <message>
        <source>The help file was not found: %1</source>
        <extracomment>%1: the path of the help page looked for.</extracomment>
        <translation>Nie znaleziono pliku pomocy: %1</translation>
    </message>
    <message>
        <source>irid_eng.html</source>
        <extracomment>The file name of the help page in this language, in the program&apos;s help folder.</extracomment>
        <translation>iridane.html</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>|Draw the spectrum of the chosen element</source>
        <extracomment>The start button&apos;s hint before the first language switch: no tooltip.</extracomment>
        <translation>|Rysowanie widma wybranego pierwiastka</translation>
    </message>
    <message>
        <source>Spectrum|Left and Right arrows: next line, Home and End: first and last, Enter: zoom in</source>
        <translation>Widmo|Strzałki w lewo i w prawo: następna linia, Home i End: pierwsza i ostatnia, Enter: powiększenie</translation>
    </message>
    <message>
        <source>Save picture...|Save the spectrum with its scale as a PNG picture (Ctrl+S)</source>
        <translation>Zapisz obraz...|Zapisanie widma z podziałką jako obrazu PNG (Ctrl+S)</translation>
    </message>
    <message>
        <source>Lines in view|A table of the spectral lines in the current view (Ctrl+L)</source>
        <translation>Linie w widoku|Tabela linii spektralnych widocznych w bieżącym widoku (Ctrl+L)</translation>
    </message>
    <message>
        <source>Copy picture|Copy the spectrum with its scale to the clipboard (Ctrl+Shift+C)</source>
        <translation>Kopiuj obraz|Skopiowanie widma z podziałką do schowka (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Absorption spectrum|Toggle the absorption spectrum: dark lines on white light (Ctrl+B)</source>
        <translation>Widmo absorpcyjne|Włączanie/wyłączanie widma absorpcyjnego: ciemne linie na tle światła białego (Ctrl+B)</translation>
    </message>
    <message>
        <source>Compare spectra...|The spectra of several elements on one axis (Ctrl+K)</source>
        <translation>Porównanie widm...|Porównanie widm kilku pierwiastków na wspólnej osi (Ctrl+K)</translation>
    </message>
    <message>
        <source>| </source>
        <extracomment>The panels&apos; own hint: no tooltip, and a blank status line.</extracomment>
        <translation>| </translation>
    </message>
    <message>
        <source>Visible spectrum|Show the visible spectrum of an element, making it the default mode</source>
        <translation>Spektrum widzialne|Pokazanie spektrum widzialnego pierwiastka, również jako tryb domyślny</translation>
    </message>
    <message>
        <source>Full spectrum|Show the full spectrum of an element, making it the default mode</source>
        <translation>Pełne spektrum|Pokazanie pełnego spektrum pierwiastka, również jako tryb domyślny</translation>
    </message>
    <message>
        <source>Spectrum coloring|Toggle spectrum coloring in the visible light range</source>
        <translation>Kolorowanie spektrum|Włączanie/wyłączanie kolorowania spektrum w zakresie światła widzialnego</translation>
    </message>
    <message>
        <source>Zoom in|Zoom in 2x, or to the selected range</source>
        <translation>Powiększ|Powiększenie spektrum x2 lub do wybranego zakresu</translation>
    </message>
    <message>
        <source>Zoom out|Zoom out 2x</source>
        <translation>Pomniejsz|Zmniejszenie spektrum x2</translation>
    </message>
    <message>
        <source>Spectrum intensity|Set relative spectrum intensity (film exposure)</source>
        <translation>Natężenie widma|Ustawienie względnego natężenia widma (naświetlenia kliszy)</translation>
    </message>
    <message>
        <source>Options|Program options</source>
        <translation>Opcje|Opcje programu</translation>
    </message>
    <message>
        <source>About...|Information about the program</source>
        <translation>O programie|Informacja o programie</translation>
    </message>
    <message>
        <source>Help|Help</source>
        <translation>Pomoc|Pomoc</translation>
    </message>
    <message>
        <source>Exit|Quit the program</source>
        <translation>Wyjście|Zakończenie pracy programu</translation>
    </message>
    <message>
        <source>Left|Move left on the spectrum</source>
        <translation>W lewo|Przesunięcie się w lewo po spektrum</translation>
    </message>
    <message>
        <source>Click to change scale type</source>
        <extracomment>No bar: the tooltip and the status line say the same.</extracomment>
        <translation>Kliknij by zmnienić typ skali</translation>
    </message>
    <message>
        <source>Click to change scale units</source>
        <translation>Kliknij by znienić jednostki podziałki</translation>
    </message>
    <message>
        <source>Draw the spectrum of the chosen element</source>
        <translation>Rysowanie widma wybranego pierwiastka</translation>
    </message>
    <message>
        <source>Right|Move right on the spectrum</source>
        <translation>W prawo|Przesunięcie się w prawo po spektrum</translation>
    </message>
    <message>
        <source>|Click to draw a rainbow (white light spectrum)</source>
        <extracomment>No tooltip: the icon&apos;s hint is only in the status line.</extracomment>
        <translation>|Kliknij, żeby narysować tęczę (widmo światła białego)</translation>
    </message>
    <message>
        <source>Switch to English / Przełącz na angielski|Przełącz język programu na angielski</source>
        <extracomment>Said in English and in Polish, whatever the language in force.</extracomment>
        <translation>Switch to English / Przełącz na angielski|Przełącz język programu na angielski</translation>
    </message>
    <message>
        <source>Przelacz na polski / Switch to Polish|Switch program interface language to Polish</source>
        <extracomment>Said in Polish (without its accents, as the button always had it) and in English.</extracomment>
        <translation>Przelacz na polski / Switch to Polish|Switch program interface language to Polish</translation>
    </message>
    <message>
        <source>Language|The language of the program&apos;s texts</source>
        <translation>Język|Język tekstów programu</translation>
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
        <translation>typ skali: log10</translation>
    </message>
    <message>
        <source>scale type: ln</source>
        <translation>typ skali: ln</translation>
    </message>
    <message>
        <source>scale type: linear</source>
        <translation>typ skali: liniowa</translation>
    </message>
    <message>
        <source>units: Angstroms</source>
        <translation>jednostki: angstremy</translation>
    </message>
    <message>
        <source>units: nanometers</source>
        <translation>jednostki: nanometry</translation>
    </message>
</context>
<context>
    <name>Spectrum</name>
    <message>
        <source>OK.</source>
        <translation>OK.</translation>
    </message>
    <message>
        <source>Move mouse over one of the visible spectral lines to get further information</source>
        <translation>Najedź na jedną z widocznych linii spektralnych w celu uzyskania dalszych informacji</translation>
    </message>
    <message>
        <source>No lines to display with such line type choice and spectrum range.</source>
        <translation>Brak linii do wyświetlenia przy takim wyborze typu linii i zakresu spektrum.</translation>
    </message>
    <message>
        <source>No lines to display with such line type choice and spectrum range. Try increasing the range (i.e. zoom out of the spectrum) or choose more line types of the element.</source>
        <translation>Brak linii do wyświetlenia przy takim wyborze typu linii i zakresu spektrum.  Spróbuj zwiększyć zakres (czyli zmniejszyć spektrum) lub wybrać więcej typów linii pierwiastka.</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>neutral</source>
        <translation>niezjonizowanego</translation>
    </message>
    <message>
        <source>singly ionized</source>
        <translation>zjonizowanego</translation>
    </message>
    <message>
        <source>doubly ionized</source>
        <translation>podwójnie zjonizowanego</translation>
    </message>
    <message>
        <source>triply ionized</source>
        <translation>potrójnie zjonizowanego</translation>
    </message>
    <message>
        <source>quadruply ionized</source>
        <translation>poczwórnie zjonizowanego</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Further zooming in is pointless, and might even be dangerous for the stability of the program. Action cancelled.</source>
        <translation>Dalsze powiększanie jest bezcelowe, a wręcz niebezpieczne dla stabilności programu. Działanie anulowano.</translation>
    </message>
    <message>
        <source>Zooming into such a small range might be dangerous for the stability of the program. Action cancelled.</source>
        <translation>Powiększenie do tak małego zakresu mogłoby okazać się niebezpieczne dla stabilności programu. Działanie anulowano.</translation>
    </message>
</context>
<context>
    <name>shell::AboutBox</name>
    <message>
        <source>Questions? Suggestions?       Send the author an e-mail:</source>
        <comment>before the first language switch</comment>
        <translation>Pytania? Sugestie? Uwagi?  Wyślij pocztę autorowi na adres:</translation>
    </message>
    <message>
        <source>Questions? Suggestions?       Send the author an e-mail:</source>
        <translation>Pytania? Sugestie? Uwagi?   Wyślij pocztę autorowi na adres:</translation>
    </message>
    <message>
        <source>About the program...</source>
        <translation>O programie...</translation>
    </message>
</context>
<context>
    <name>shell::ComparisonWindow</name>
    <message>
        <source>Add row|Adds a row for another element (at most 4)</source>
        <translation>Dodaj wiersz|Dodaje wiersz z kolejnym pierwiastkiem (najwyżej 4)</translation>
    </message>
    <message>
        <source>Remove row|Removes the last row (at least 2 stay)</source>
        <translation>Usuń wiersz|Usuwa ostatni wiersz (zostają co najmniej 2)</translation>
    </message>
    <message>
        <source>Element|The element whose spectrum this row shows</source>
        <translation>Pierwiastek|Pierwiastek, którego widmo pokazuje ten wiersz</translation>
    </message>
    <message>
        <source>Ionisation stages|Which stages&apos; lines this row draws (I: the neutral atom)</source>
        <translation>Stopnie jonizacji|Linie których stopni jonizacji (I: atom obojętny) rysuje ten wiersz</translation>
    </message>
    <message>
        <source>Lamp colour|The colour a discharge lamp of this element glows, from the visible lines of the ticked stages</source>
        <translation>Barwa lampy|Barwa świecenia lampy wyładowczej z tym pierwiastkiem, z widzialnych linii zaznaczonych stopni</translation>
    </message>
    <message>
        <source>Spectrum|Point at a line with the mouse or the arrow keys to read its description; the view follows the main window</source>
        <translation>Widmo|Wskaż linię myszą albo strzałkami, by przeczytać jej opis; widok jak w oknie głównym</translation>
    </message>
    <message>
        <source>Shared lines|Marks: columns with lines in two or more rows</source>
        <translation>Linie wspólne|Znaczki: kolumny z liniami w co najmniej dwóch wierszach</translation>
    </message>
    <message>
        <source>Compare spectra</source>
        <translation>Porównanie widm</translation>
    </message>
    <message>
        <source>no visible line</source>
        <translation>brak linii widzialnych</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>(mixed NIST intensity scales)</source>
        <translation>(mieszane skale natężeń NIST)</translation>
    </message>
</context>
<context>
    <name>shell::LinesModel</name>
    <message>
        <source>air</source>
        <translation>powietrze</translation>
    </message>
    <message>
        <source>vacuum</source>
        <translation>próżnia</translation>
    </message>
    <message>
        <source>Stage</source>
        <extracomment>%1: the unit, nm or Å.</extracomment>
        <translation>Stopień jonizacji</translation>
    </message>
    <message>
        <source>Wavelength (%1)</source>
        <translation>Długość fali (%1)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Ośrodek</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>shell::LinesWindow</name>
    <message>
        <source>Save as CSV...</source>
        <translation>Zapisz jako CSV...</translation>
    </message>
    <message>
        <source>Lines in view (%1)</source>
        <extracomment>%1: the number of lines in the table.</extracomment>
        <translation>Linie w widoku (%1)</translation>
    </message>
    <message>
        <source>Lamp colour:</source>
        <extracomment>After the lamp colour when more than one stage is ticked.</extracomment>
        <translation>Kolor lampy:</translation>
    </message>
    <message>
        <source>none (no visible line)</source>
        <translation>brak (żadna linia nie leży w zakresie widzialnym)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>No lines of %1 of the ticked types in this view.</source>
        <extracomment>In the table&apos;s place when it has no row; %1 is the element&apos;s symbol and name.</extracomment>
        <translation>W tym widoku nie ma linii %1 zaznaczonych typów.</translation>
    </message>
    <message>
        <source>The band shows the white-light rainbow, which has no lines: click &apos;Start&apos; to see the element&apos;s spectrum.</source>
        <translation>Pasek pokazuje tęczę światła białego, która nie ma linii: kliknij &apos;Start&apos;, aby zobaczyć widmo pierwiastka.</translation>
    </message>
    <message>
        <source>(mixes the intensity scales of different NIST spectra; stage I alone is the usual)</source>
        <translation>(mieszane skale natężeń różnych widm NIST; zwykle tylko I)</translation>
    </message>
</context>
<context>
    <name>shell::LowerPanel</name>
    <message>
        <source>Line type selection</source>
        <translation>Rysuj linie pierwiastka</translation>
    </message>
    <message>
        <source>Element selection</source>
        <translation>Wybór pierwiastka</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Liczba atomowa:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Spectral line description</source>
        <translation>Opis linii spektralnych</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>Choose an element, line type(s), and click &apos;Start&apos;</source>
        <translation>Wybierz pierwiastek, typ linii pierwiastka, i kliknij &apos;Start&apos;</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Następny pierwiastek</translation>
    </message>
    <message>
        <source>Previous element</source>
        <translation>Poprzedni pierwiastek</translation>
    </message>
    <message>
        <source>You need to choose at least one of the available spectral line types in order for the program to function properly. Action cancelled.</source>
        <translation>Należy wybrać co najmniej jeden z dostępnych rodzajów linii spektralnych w celu prawidłowego funkcjonowania programu. Działanie anulowano.</translation>
    </message>
    <message>
        <source>Watching the rainbow in a black-and-white mode is slightly pointless...</source>
        <translation>Oglądanie kolorowej tęczy w trybie czarno-białym mija się lekko z celem...</translation>
    </message>
    <message>
        <source>Watching a rainbow in a black-and-white mode is slightly pointless...</source>
        <translation>Oglądanie kolorowej tęczy w trybie czarno-białym mija się lekko z celem...</translation>
    </message>
    <message>
        <source>Really quit the program?</source>
        <translation>Czy naprawdę zakończyć program?</translation>
    </message>
    <message>
        <source>Don&apos;t run away, dear user...</source>
        <translation>Nie uciekaj, drogi użytkowniku...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Rainbow (white-light spectrum)</source>
        <extracomment>The rainbow picture of the lower panel, as a screen reader names it.</extracomment>
        <translation>Tęcza (widmo światła białego)</translation>
    </message>
    <message>
        <source>Exposure</source>
        <extracomment>The exposure slider, as a screen reader names it.</extracomment>
        <translation>Naświetlenie</translation>
    </message>
</context>
<context>
    <name>shell::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The page of the ruler&apos;s settings.</extracomment>
        <translation>Podziałka</translation>
    </message>
    <message>
        <source>Scale type</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Darker colors on visibility borderline</source>
        <translation>Ciemniejsze kolory na granicach widzialności</translation>
    </message>
    <message>
        <source>Show clock in lower right hand corner</source>
        <translation>Pokazuj zegarek w prawym dolnym rogu</translation>
    </message>
    <message>
        <source>Absorption spectrum</source>
        <translation>Widmo absorpcyjne</translation>
    </message>
    <message>
        <source>Scale units</source>
        <translation>Jednostki podziałki</translation>
    </message>
    <message>
        <source>nanometers</source>
        <translation>nanometry</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>angstremy</translation>
    </message>
    <message>
        <source>Scale color:</source>
        <translation>Kolor podziałki:</translation>
    </message>
    <message>
        <source>Logarithmic scale</source>
        <translation>Skala logarytmiczna</translation>
    </message>
    <message>
        <source>Logarithm type</source>
        <translation>Typ logarytmu</translation>
    </message>
    <message>
        <source>common (log10)</source>
        <translation>dziesiętny (log10)</translation>
    </message>
    <message>
        <source>natural (ln)</source>
        <comment>before the first language switch</comment>
        <translation>naturalny (ln)</translation>
    </message>
    <message>
        <source>natural (ln)</source>
        <translation>naturalna (ln)</translation>
    </message>
    <message>
        <source>Program language selection</source>
        <translation>Wybór języka programu</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>shell::SplashScreen</name>
    <message>
        <source>Your computer is working in 256 or 16 color mode. For proper functioning Iridane needs TrueColor or at least 15 bit Hi-Color mode (32 thousand colors). Run the program anyway? (Definitely not recommended! Try changing color setting in Control Panel instead.) </source>
        <translation>Twój komputer pracuje w trybie 256 lub 16 kolorów.  Iridane wymaga trybu TrueColor lub co najmniej 15-bitowego HighColor (32 tysiące kolorów) dla poprawnego funkcjonowania.  Uruchomić program pomimo tego? (Stanowczo nie zalecane! Spróbuj zamiast tego zmienić ustawienia kolorów w Panelu Sterowania.)</translation>
    </message>
    <message>
        <source>OK.</source>
        <translation>OK.</translation>
    </message>
    <message>
        <source>Loading program...</source>
        <translation>Ładowanie programu...</translation>
    </message>
    <message>
        <source>Scanning data file...</source>
        <translation>Skanowanie pliku z danymi...</translation>
    </message>
</context>
<context>
    <name>shell::ToolBar</name>
    <message>
        <source>Intensity regulator available after displaying the spectrum</source>
        <translation>Regulator jasności dostępny po wyświetleniu widma</translation>
    </message>
</context>
</TS>

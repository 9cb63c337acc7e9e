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
    <message>
        <source>The file &apos;catalog.dat&apos; is not a catalogue of spectral lines: record %1 is not a line in the order of the elements.</source>
        <translation>Plik &apos;catalog.dat&apos; nie jest katalogiem linii widmowych: rekord %1 nie jest linią w kolejności pierwiastków.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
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
        <source>bad calibration: %1 (two to four numbers C0,C1,C2,C3, separated by commas)</source>
        <translation>błędna kalibracja: %1 (od dwóch do czterech liczb C0,C1,C2,C3, rozdzielonych przecinkami)</translation>
    </message>
    <message>
        <source>--top needs a whole number from 1</source>
        <translation>--top wymaga liczby całkowitej od 1</translation>
    </message>
    <message>
        <source>give --calibrate-with or --calibration, not both</source>
        <translation>podaj --calibrate-with albo --calibration, nie obie</translation>
    </message>
    <message>
        <source>--top applies to --identify</source>
        <translation>--top dotyczy --identify</translation>
    </message>
    <message>
        <source>%1: the spectrum is in nm already; --calibrate-with and --calibration apply to photos and pixel columns</source>
        <translation>%1: widmo jest już w nm; --calibrate-with i --calibration dotyczą zdjęć i kolumn pikseli</translation>
    </message>
    <message>
        <source>--temperature needs a number of kelvin from 1000 to 10000</source>
        <translation>--temperature wymaga liczby kelwinów od 1000 do 10000</translation>
    </message>
    <message>
        <source>only one of --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, --colour and --dips may be given</source>
        <translation>można podać tylko jedną z opcji --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, --colour i --dips</translation>
    </message>
    <message>
        <source>nothing to do: give --export-png FILE, --export-csv FILE, --lamp-colour ELEMENT, --peaks FILE, --identify FILE, --response-from FILE, --transmission FILE, --colour FILE or --dips FILE</source>
        <translation>nic do zrobienia: podaj --export-png PLIK, --export-csv PLIK, --lamp-colour PIERWIASTEK, --peaks PLIK, --identify PLIK, --response-from PLIK, --transmission PLIK, --colour PLIK lub --dips PLIK</translation>
    </message>
    <message>
        <source>--calibrate-with and --calibration apply to the measured spectra</source>
        <translation>--calibrate-with i --calibration dotyczą widm zmierzonych</translation>
    </message>
    <message>
        <source>--transmission and --reference go together</source>
        <translation>--transmission i --reference podaje się razem</translation>
    </message>
    <message>
        <source>--dark applies to --transmission</source>
        <translation>--dark dotyczy --transmission</translation>
    </message>
    <message>
        <source>--measurement applies to --export-png</source>
        <translation>--measurement dotyczy --export-png</translation>
    </message>
    <message>
        <source>give one of --calibrate-with, --calibration and --calibration-file</source>
        <translation>podaj jedno z --calibrate-with, --calibration i --calibration-file</translation>
    </message>
    <message>
        <source>--calibration-file and --save-calibration apply to --peaks and --identify</source>
        <translation>--calibration-file i --save-calibration dotyczą --peaks i --identify</translation>
    </message>
    <message>
        <source>--save-calibration needs a calibration made: --calibrate-with or --calibration</source>
        <translation>--save-calibration wymaga wykonanej kalibracji: --calibrate-with lub --calibration</translation>
    </message>
    <message>
        <source>--live takes only the camera (a name or a number)</source>
        <translation>--live przyjmuje tylko kamerę (nazwę lub numer)</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1</source>
        <translation>--frames wymaga liczby całkowitej od 1</translation>
    </message>
    <message>
        <source>--start needs a number of seconds from 0</source>
        <translation>--start wymaga liczby sekund od 0</translation>
    </message>
    <message>
        <source>--frames and --start apply to --peaks and --identify of a video</source>
        <translation>--frames i --start dotyczą --peaks i --identify dla filmu</translation>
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
        <translation>Użycie: iridane [OPCJE]
       iridane PLIK
       iridane --live [KAMERA]
Bez opcji program otwiera swoje okno; z widmem zmierzonym (plik tekstowy,
zdjęcie JPEG lub PNG, film) otwiera na nim okno pomiaru; --live otwiera
spektroskop na żywo z kamery (nazwa lub numer).

  --export-png PLIK        zapisz pasmo widma z podziałką jako PNG i zakończ
  --measurement PLIK       z --export-png: narysuj pasmo i wykres tego zmierzonego
                           widma z liniami pierwiastka, tak jak jego okno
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
  --worksheet              z --export-png: obraz do karty pracy, na jasnym tle
                           z podpisem, dwukrotnej wielkości
  --peaks PLIK             wypisz piki widma zmierzonego jako CSV
                           (wavelength_nm,height,fwhm_nm) i zakończ
  --identify PLIK          wypisz jako CSV pierwiastki tłumaczące jego piki
                           (rank,symbol,stages,score,explained,peaks,in_mixture)
  --calibrate-with Hg[,Ar] skalibruj zdjęcie lub kolumnę pikseli według linii
                           tych pierwiastków albo lampy fluorescencyjnej
                           (rtęć i jej luminofory): --calibrate-with fluorescent
  --calibration C0,C1[,C2[,C3]]
                           nm = C0 + C1 x + C2 x^2 + C3 x^3 kolumny pikseli x
  --calibration-file PLIK  zastosuj zapisaną kalibrację (zdjęcia tej wielkości)
  --save-calibration PLIK  zapisz wykonaną kalibrację dla następnego zdjęcia
  --top N                  ilu kandydatów wypisuje --identify (domyślnie 10)
  --response-from PLIK     wypisz czułość spektroskopu zmierzoną żarówką
                           jako CSV (wavelength_nm,response)
  --temperature K          temperatura lampy (domyślnie 2856, halogen 3000-3200)
  --response PLIK          skoryguj natężenia --peaks, --identify i --colour
                           czułością wypisaną przez --response-from
  --transmission PLIK --reference PLIK [--dark PLIK]
                           wypisz transmisję próbki względem odniesienia jako
                           CSV (wavelength_nm,transmission,absorbance); puste,
                           gdzie odniesienie jest zbyt ciemne
  --colour PLIK            wypisz barwę CIE 1931 światła jako CSV
                           (x,y,cct_K,duv; dwa ostatnie puste daleko od bieli)
  --dips PLIK              wypisz ciemne linie jako CSV (wavelength_nm,depth,
                           fwhm_nm,name), nazwane liniami Fraunhofera
  --identify szereguje według ciemnych linii zamiast pików, gdy światło jest
  ciągłe (jego mediana co najmniej 35 % drogi od najniższej do najwyższej
  próbki), a z --absorption dla każdego widma.
  --frames N               klatki filmu uśredniane przez --peaks i --identify
                           (domyślnie wszystkie)
  --start SEKUNDY          sekunda filmu, od której zaczynają (domyślnie 0)
  --live [KAMERA]          otwórz spektroskop na żywo z kamery
  -h, --help               ten tekst
  -V, --version            wersja

Nie potrzeba ekranu i o nic nie pyta. Zapisane ustawienia są czytane, jeśli są
(jednostki, skala, ciemniejsze brzegi, kolor podziałki); opcje mają pierwszeństwo
i nic nie jest zapisywane. Każdy plik jest zapisywany w całości albo wcale.
Kody wyjścia: 0 gotowe, 1 błąd (katalogu, odczytu widma, nieudanej kalibracji
lub zapisu pliku), 2 błędny wiersz poleceń (także zdjęcie lub kolumna pikseli
bez opcji kalibracji).
</translation>
    </message>
    <message>
        <source>the sample and the reference share no wavelengths</source>
        <translation>próbka i odniesienie nie mają wspólnych długości fal</translation>
    </message>
    <message>
        <source>--response applies to --peaks, --identify and --colour</source>
        <translation>--response dotyczy --peaks, --identify i --colour</translation>
    </message>
    <message>
        <source>%1: not a video; --frames and --start apply to videos</source>
        <translation>%1: to nie jest film; --frames i --start dotyczą filmów</translation>
    </message>
    <message>
        <source>no visible light from 380 to 780 nm, or less than 200 nm of it</source>
        <translation>brak światła widzialnego od 380 do 780 nm lub mniej niż 200 nm tego zakresu</translation>
    </message>
    <message>
        <source>--worksheet applies to --export-png without --measurement</source>
        <translation>--worksheet dotyczy --export-png bez --measurement</translation>
    </message>
    <message>
        <source>bad reference: %1 (fluorescent, or element symbols or numbers, separated by commas)</source>
        <translation>błędny wzorzec: %1 (fluorescent albo symbole lub liczby pierwiastków, rozdzielone przecinkami)</translation>
    </message>
    <message>
        <source>--temperature applies to --response-from</source>
        <translation>--temperature dotyczy --response-from</translation>
    </message>
    <message>
        <source>iridane-cli: this command line opens a window; run iridane for it</source>
        <translation>iridane-cli: ten wiersz poleceń otwiera okno; uruchom do tego iridane</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>neutral</source>
        <translation>niezjonizowanego</translation>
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
    <message>
        <source>You can select and enlarge this area to increase the details.</source>
        <translation>Możesz zaznaczyć i powiększyć ten wycinek w celu zwiększenia rozdzielczości.</translation>
    </message>
    <message>
        <source>singly ionised</source>
        <translation>zjonizowanego</translation>
    </message>
    <message>
        <source>doubly ionised</source>
        <translation>podwójnie zjonizowanego</translation>
    </message>
    <message>
        <source>triply ionised</source>
        <translation>potrójnie zjonizowanego</translation>
    </message>
    <message>
        <source>quadruply ionised</source>
        <translation>poczwórnie zjonizowanego</translation>
    </message>
    <message>
        <source>1 spectral line of the %1 atom, with a relative intensity of %2</source>
        <extracomment>%1: the stage word (&quot;neutral&quot;, &quot;singly ionised&quot;...), %2: the intensity.</extracomment>
        <translation>1 linia spektralna pierwiastka %1 o względnym natężeniu %2</translation>
    </message>
    <message numerus="yes">
        <source>%n spectral lines with a total relative intensity of %1</source>
        <translation>
            <numerusform>%n linia spektralna o względnej sumie natężeń %1</numerusform>
            <numerusform>%n linie spektralne o względnej sumie natężeń %1</numerusform>
            <numerusform>%n linii spektralnych o względnej sumie natężeń %1</numerusform>
        </translation>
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
    <message>
        <source>the catalogue</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>plik ustawień</translation>
    </message>
    <message>
        <source>This is %1 (%2), which the program reads; it is not written over</source>
        <translation>To jest %1 (%2), który program czyta; nie zostanie nadpisany</translation>
    </message>
    <message>
        <source>the measured spectrum</source>
        <translation>plik widma zmierzonego</translation>
    </message>
    <message>
        <source>the saved calibration</source>
        <translation>plik zapisanej kalibracji</translation>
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
        <source>Zoom in|Zoom in 2x, or to the selected range</source>
        <translation>Powiększ|Powiększenie spektrum x2 lub do wybranego zakresu</translation>
    </message>
    <message>
        <source>Zoom out|Zoom out 2x</source>
        <translation>Pomniejsz|Zmniejszenie spektrum x2</translation>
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
        <translation>Kliknij, by zmienić typ skali</translation>
    </message>
    <message>
        <source>Click to change scale units</source>
        <translation>Kliknij, by zmienić jednostki podziałki</translation>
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
        <source>Spectrum|Left and Right arrows: next line, Home and End: first and last, Enter: zoom in; the right button holds the menu&apos;s commands</source>
        <translation>Widmo|Strzałki w lewo i w prawo: następna linia, Home i End: pierwsza i ostatnia, Enter: powiększenie; prawy przycisk myszy: polecenia menu</translation>
    </message>
    <message>
        <source>&amp;Save picture...|Save the spectrum with its scale as a PNG picture (Ctrl+S)</source>
        <translation>&amp;Zapisz obraz...|Zapisanie widma z podziałką jako obrazu PNG (Ctrl+S)</translation>
    </message>
    <message>
        <source>&amp;Language|The language of the program&apos;s texts</source>
        <translation>&amp;Język|Język tekstów programu</translation>
    </message>
    <message>
        <source>&amp;Copy picture|Copy the spectrum with its scale to the clipboard (Ctrl+Shift+C)</source>
        <translation>Kopiuj o&amp;braz|Skopiowanie widma z podziałką do schowka (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>&amp;Absorption spectrum|Toggle the absorption spectrum: dark lines on white light (Ctrl+B)</source>
        <translation>Widmo &amp;absorpcyjne|Włączanie/wyłączanie widma absorpcyjnego: ciemne linie na tle światła białego (Ctrl+B)</translation>
    </message>
    <message>
        <source>Co&amp;mpare spectra...|The spectra of several elements on one axis (Ctrl+K)</source>
        <translation>Porównaj wi&amp;dma...|Porównanie widm kilku pierwiastków na wspólnej osi (Ctrl+K)</translation>
    </message>
    <message>
        <source>&amp;Open measured spectrum...|Open a spectrum from a text file, or a JPEG or PNG photo through a grating (Ctrl+O)</source>
        <translation>&amp;Otwórz zmierzone widmo...|Otwarcie widma z pliku tekstowego albo zdjęcia JPEG lub PNG przez siatkę dyfrakcyjną (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save lines as CS&amp;V...|Save the table of the lines in view as a CSV file</source>
        <translation>Zapisz linie jako &amp;CSV...|Zapisanie tabeli linii w widoku do pliku CSV</translation>
    </message>
    <message>
        <source>Spectrum colouring|Toggle spectrum colouring in the visible light range</source>
        <translation>Kolorowanie spektrum|Włączanie/wyłączanie kolorowania spektrum w zakresie światła widzialnego</translation>
    </message>
    <message>
        <source>Exposure|Set the relative exposure of the spectrum, as of a film</source>
        <translation>Naświetlenie|Ustawienie względnego naświetlenia widma, jak kliszy</translation>
    </message>
    <message>
        <source>Save &amp;worksheet picture...|Save the spectrum for a worksheet: light paper, a caption, twice the size (Ctrl+Shift+S)</source>
        <translation>Zapisz obraz do karty p&amp;racy...|Zapisanie widma do karty pracy: jasne tło, podpis, dwukrotna wielkość (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>L&amp;ines in view|A table of the spectral lines in the current view (Ctrl+L)</source>
        <translation>L&amp;inie w widoku|Tabela linii spektralnych widocznych w bieżącym widoku (Ctrl+L)</translation>
    </message>
    <message>
        <source>Measu&amp;red light...|The response, transmission, colour and dark lines of the measured spectrum (Ctrl+M)</source>
        <translation>Zmierzone ś&amp;wiatło...|Czułość, transmisja, barwa i ciemne linie zmierzonego widma (Ctrl+M)</translation>
    </message>
    <message>
        <source>Liv&amp;e spectroscope...|A camera&apos;s or a video&apos;s spectrum, averaged, calibrated and identified as it runs (Ctrl+Shift+O)</source>
        <translation>&amp;Spektroskop na żywo...|Widmo z kamery lub filmu, uśredniane, kalibrowane i rozpoznawane na bieżąco (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>Fraun&amp;hofer letters|Marks the Fraunhofer lines over the absorption spectrum (Ctrl+Shift+F)</source>
        <translation>&amp;Litery Fraunhofera|Oznacza linie Fraunhofera na widmie absorpcyjnym (Ctrl+Shift+F)</translation>
    </message>
</context>
<context>
    <name>MeasuredFile</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>plik ma %1 bajtów, więcej niż %2</translation>
    </message>
    <message>
        <source>this is a binary file, not text</source>
        <translation>to plik binarny, nie tekst</translation>
    </message>
    <message>
        <source>more than %1 rows of numbers</source>
        <translation>więcej niż %1 wierszy liczb</translation>
    </message>
    <message>
        <source>no rows of numbers</source>
        <translation>brak wierszy z liczbami</translation>
    </message>
    <message>
        <source>only one row of numbers</source>
        <translation>tylko jeden wiersz liczb</translation>
    </message>
    <message>
        <source>a number that is infinite or too large</source>
        <translation>liczba nieskończona lub za duża</translation>
    </message>
    <message>
        <source>a field that is no number</source>
        <translation>pole, które nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 numbers in a row (at most 2: wavelength and intensity)</source>
        <translation>%1 liczb w wierszu (najwyżej 2: długość fali i natężenie)</translation>
    </message>
    <message>
        <source>%2 numbers instead of %1</source>
        <translation>%2 liczb zamiast %1</translation>
    </message>
    <message>
        <source>the wavelength repeats or turns back</source>
        <translation>długość fali powtarza się lub zawraca</translation>
    </message>
    <message>
        <source>the wavelength is not positive</source>
        <translation>długość fali nie jest dodatnia</translation>
    </message>
    <message>
        <source>the photo has no pixels</source>
        <translation>zdjęcie nie ma pikseli</translation>
    </message>
    <message>
        <source>the photo of %1 x %2 has more than %3 megapixels</source>
        <translation>zdjęcie %1 x %2 ma więcej niż %3 megapikseli</translation>
    </message>
    <message>
        <source>the photo shows no bright band of a spectrum</source>
        <translation>na zdjęciu nie ma jasnego pasma widma</translation>
    </message>
    <message>
        <source>cannot open the file (%1)</source>
        <translation>nie można otworzyć pliku (%1)</translation>
    </message>
    <message>
        <source>the name says JPEG or PNG photo, but the file is none</source>
        <translation>nazwa wskazuje zdjęcie JPEG lub PNG, ale plik nim nie jest</translation>
    </message>
    <message>
        <source>a damaged photo (%1)</source>
        <translation>uszkodzone zdjęcie (%1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>calibration failed: fewer than 3 peaks</source>
        <translation>kalibracja nieudana: mniej niż 3 piki</translation>
    </message>
    <message>
        <source>calibration failed: the reference has no lines in range</source>
        <translation>kalibracja nieudana: wzorzec nie ma linii w zakresie</translation>
    </message>
    <message>
        <source>calibration failed: the reference&apos;s strong lines have no peaks (a spectrum of something else?)</source>
        <translation>kalibracja nieudana: brak pików przy silnych liniach wzorca (to widmo czegoś innego?)</translation>
    </message>
    <message>
        <source>at least 2 points are needed</source>
        <translation>potrzeba co najmniej 2 punktów</translation>
    </message>
    <message>
        <source>the points share their pixels</source>
        <translation>punkty leżą w tych samych pikselach</translation>
    </message>
    <message>
        <source>the scale turns back: two pixels would share a wavelength</source>
        <translation>skala zawraca: dwa piksele miałyby tę samą długość fali</translation>
    </message>
    <message>
        <source>%1: a photo or a spectrum in pixels needs a calibration (--calibrate-with or --calibration)</source>
        <translation>%1: zdjęcie lub widmo w pikselach potrzebuje kalibracji (--calibrate-with lub --calibration)</translation>
    </message>
    <message>
        <source>a fluorescent lamp (%1 and phosphors)</source>
        <translation>lampy fluorescencyjnej (%1 i luminofory)</translation>
    </message>
    <message>
        <source>calibration failed: no scale puts more peaks on the lines of %1 than it has terms</source>
        <translation>kalibracja nieudana: żadna skala nie kładzie na liniach %1 więcej pików, niż ma współczynników</translation>
    </message>
    <message>
        <source>calibration failed: too few lines of %1 match (%2, where chance alone gives %3); is the lamp really %1?</source>
        <translation>kalibracja nieudana: za mało linii %1 pasuje (%2, a sam przypadek daje %3); czy to na pewno lampa %1?</translation>
    </message>
    <message>
        <source>calibration failed: the photo&apos;s colours put the lines of %1 elsewhere (a scale reversed or shifted?)</source>
        <translation>kalibracja nieudana: kolory zdjęcia umieszczają linie %1 gdzie indziej (skala odwrócona lub przesunięta?)</translation>
    </message>
    <message>
        <source>the pixel number is not a whole number one after the last</source>
        <translation>numer piksela nie jest liczbą całkowitą następną po poprzedniej</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a pipe or a device)</source>
        <translation>to nie jest zwykły plik (folder, potok lub urządzenie)</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes: no saved calibration</source>
        <translation>plik ma więcej niż %1 bajtów: to nie jest zapisana kalibracja</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>wiersz, który nie ma postaci klucz=wartość</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>the value of %1 does not read</source>
        <translation>wartości %1 nie da się odczytać</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>saved by a newer version of the program</source>
        <translation>zapisane przez nowszą wersję programu</translation>
    </message>
    <message>
        <source>the spectrum is in nm already and needs no calibration</source>
        <translation>widmo jest już w nm i nie wymaga kalibracji</translation>
    </message>
    <message>
        <source>the saved calibration was made on a photo and this is a text spectrum, or the other way round</source>
        <translation>zapisaną kalibrację wykonano na zdjęciu, a to jest widmo tekstowe, lub odwrotnie</translation>
    </message>
    <message>
        <source>the saved calibration was made on a photo of another size (another camera or setting?)</source>
        <translation>zapisaną kalibrację wykonano na zdjęciu innej wielkości (inny aparat lub ustawienie?)</translation>
    </message>
    <message>
        <source>the spectrum&apos;s band lies outside the saved calibration&apos;s band (has the spectroscope moved?)</source>
        <translation>pasmo widma leży poza pasmem zapisanej kalibracji (czy spektroskop się przesunął?)</translation>
    </message>
    <message>
        <source>the saved calibration turns back within this spectrum</source>
        <translation>zapisana kalibracja zawraca w obrębie tego widma</translation>
    </message>
    <message>
        <source>calibration failed: half the matched lines of %1 do not predict the other half (%2 nm apart where the fit leaves %3 nm)</source>
        <translation>kalibracja nieudana: połowa dopasowanych linii %1 nie przewiduje drugiej połowy (%2 nm różnicy, gdy dopasowanie zostawia %3 nm)</translation>
    </message>
    <message>
        <source>calibration failed: two different scales fit the lines of %1 almost equally well; mark two lines by hand or choose the lamp&apos;s full reference</source>
        <translation>kalibracja nieudana: dwie różne skale pasują do linii %1 prawie równie dobrze; zaznacz dwie linie ręcznie lub wybierz pełny wzorzec lampy</translation>
    </message>
</context>
<context>
    <name>MeasuredLight</name>
    <message>
        <source>the lamp&apos;s temperature must be from 1000 to 10000 K</source>
        <translation>temperatura lampy musi wynosić od 1000 do 10000 K</translation>
    </message>
    <message>
        <source>the lamp&apos;s spectrum needs a wavelength scale and at least ten samples</source>
        <translation>widmo lampy wymaga skali długości fal i co najmniej dziesięciu próbek</translation>
    </message>
    <message>
        <source>the lamp&apos;s spectrum holds no light</source>
        <translation>widmo lampy nie zawiera światła</translation>
    </message>
    <message>
        <source>the lamp gives enough light over less than 50 nm</source>
        <translation>lampa daje dość światła w zakresie węższym niż 50 nm</translation>
    </message>
    <message>
        <source>the lamp shows bright lines: a response needs an incandescent or halogen lamp</source>
        <translation>lampa ma jasne linie: czułość wymaga żarówki lub lampy halogenowej</translation>
    </message>
    <message>
        <source>%1: not a response (two columns, nm and a positive factor, as --response-from prints)</source>
        <translation>%1: to nie jest czułość (dwie kolumny, nm i dodatni współczynnik, jak wypisuje --response-from)</translation>
    </message>
    <message>
        <source>%1: ranked by its dark lines, as --absorption asks</source>
        <translation>%1: ranking według ciemnych linii, zgodnie z --absorption</translation>
    </message>
    <message>
        <source>%1: continuous light with dark lines; ranked by its dark lines</source>
        <translation>%1: światło ciągłe z ciemnymi liniami; ranking według ciemnych linii</translation>
    </message>
</context>
<context>
    <name>Remark</name>
    <message>
        <source>band head</source>
        <translation>głowica pasma</translation>
    </message>
    <message>
        <source>complex</source>
        <translation>linia złożona</translation>
    </message>
    <message>
        <source>line consists of two unresolved lines</source>
        <translation>dwie nierozdzielone linie</translation>
    </message>
    <message>
        <source>line is hazy</source>
        <translation>linia rozmyta</translation>
    </message>
    <message>
        <source>shaded to longer wavelengths</source>
        <translation>cieniowana ku dłuższym falom</translation>
    </message>
    <message>
        <source>easily reversed</source>
        <translation>łatwo odwracalna</translation>
    </message>
    <message>
        <source>shaded to shorter wavelengths</source>
        <translation>cieniowana ku krótszym falom</translation>
    </message>
    <message>
        <source>line is wide</source>
        <translation>linia szeroka</translation>
    </message>
    <message>
        <source>perturbed by a close line</source>
        <translation>zaburzona przez bliską linię</translation>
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
        <source>units: nanometres</source>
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
        <source>singly ionised</source>
        <translation>zjonizowanego</translation>
    </message>
    <message>
        <source>doubly ionised</source>
        <translation>podwójnie zjonizowanego</translation>
    </message>
    <message>
        <source>triply ionised</source>
        <translation>potrójnie zjonizowanego</translation>
    </message>
    <message>
        <source>quadruply ionised</source>
        <translation>poczwórnie zjonizowanego</translation>
    </message>
</context>
<context>
    <name>StartButton</name>
    <message>
        <source>Start</source>
        <extracomment>The word on the start button&apos;s picture; keep it short (it is drawn in 76 pixels).</extracomment>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>nm</source>
        <extracomment>The nanometre&apos;s symbol in this language.</extracomment>
        <translation>nm</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>no decoder for this video&apos;s format is installed (for H.264 videos from phones, install gstreamer1.0-libav)</source>
        <extracomment>gstreamer1.0-libav is the name of a Debian package and stays as it is.</extracomment>
        <translation>nie zainstalowano dekodera formatu tego filmu (dla filmów H.264 z telefonów zainstaluj gstreamer1.0-libav)</translation>
    </message>
    <message>
        <source>not a video that can be played (%1)</source>
        <translation>to nie jest film, który da się odtworzyć (%1)</translation>
    </message>
    <message>
        <source>the video has no frames from the start given</source>
        <translation>film nie ma klatek od podanego początku</translation>
    </message>
    <message>
        <source>no frame shows a bright band of light</source>
        <translation>żadna klatka nie pokazuje jasnego pasma światła</translation>
    </message>
    <message>
        <source>its frames (%1 pixels) are larger than a video may be</source>
        <translation>jego klatki (%1 pikseli) są większe, niż może mieć film</translation>
    </message>
    <message>
        <source>the video gave no frame for %1 seconds</source>
        <translation>film nie dał żadnej klatki przez %1 s</translation>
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
    <name>Worksheet</name>
    <message>
        <source>common logarithmic scale</source>
        <translation>skala logarytmiczna dziesiętna</translation>
    </message>
    <message>
        <source>natural logarithmic scale</source>
        <translation>skala logarytmiczna naturalna</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>skala liniowa</translation>
    </message>
    <message>
        <source>The spectrum of white light</source>
        <translation>Widmo światła białego</translation>
    </message>
    <message>
        <source>Absorption spectrum of %1</source>
        <extracomment>%1: the element&apos;s name.</extracomment>
        <translation>Widmo absorpcyjne: %1</translation>
    </message>
    <message>
        <source>Emission spectrum of %1</source>
        <translation>Widmo emisyjne: %1</translation>
    </message>
    <message>
        <source>Ionisation stages: %1</source>
        <extracomment>%1: the ionisation stages shown, as Roman numerals (I neutral, II singly ionised...).</extracomment>
        <translation>Stopnie jonizacji: %1</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3, %4</source>
        <extracomment>%1 and %2: the range&apos;s bounds, %3: the unit, %4: the scale (&quot;linear scale&quot;).</extracomment>
        <translation>Zakres: od %1 do %2 %3, %4</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <extracomment>%1: the title of the database, in English.</extracomment>
        <translation>Dane: %1</translation>
    </message>
</context>
<context>
    <name>platform::IniStore</name>
    <message>
        <source>it is a folder</source>
        <translation>jest to folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>jest większy niż 1 MiB</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program runs on the default settings and does not save them.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2. Program działa z ustawieniami domyślnymi i ich nie zapisuje.</translation>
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
        <translation>Kolor lampy|Kolor świecenia lampy wyładowczej z tym pierwiastkiem, z widzialnych linii zaznaczonych stopni</translation>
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
    <name>shell::LightWindow</name>
    <message>
        <source>Lamp temperature:|The incandescent lamp&apos;s temperature: 2856 K for an ordinary bulb, 3000-3200 K for a halogen lamp</source>
        <translation>Temperatura lampy:|Temperatura żarówki: 2856 K dla zwykłej żarówki, 3000-3200 K dla lampy halogenowej</translation>
    </message>
    <message>
        <source>Response from this measurement|The measured lamp divided by Planck&apos;s law at its temperature: how the spectroscope dims each wavelength; saved with the settings</source>
        <translation>Czułość z tego pomiaru|Zmierzona lampa podzielona przez prawo Plancka w jej temperaturze: jak spektroskop osłabia każdą długość fali; zapisywana z ustawieniami</translation>
    </message>
    <message>
        <source>Forget the response|Measurements are shown as measured again</source>
        <translation>Zapomnij czułość|Pomiary znów są pokazywane tak, jak zmierzono</translation>
    </message>
    <message>
        <source>Corrected intensities|Divides every measurement by the response: true heights for the identification, the colour and the CSV</source>
        <translation>Skorygowane natężenia|Dzieli każdy pomiar przez czułość: prawdziwe wysokości dla rozpoznawania, barwy i pliku CSV</translation>
    </message>
    <message>
        <source>Use as reference|The measurement is the white light through nothing or through the pure solvent</source>
        <translation>Użyj jako odniesienia|Pomiar to białe światło bez próbki lub przez czysty rozpuszczalnik</translation>
    </message>
    <message>
        <source>Use as dark|The measurement is the dark frame: the light off, taken off both</source>
        <translation>Użyj jako ciemnego|Pomiar to klatka ciemna: przy zgaszonym świetle, odejmowana od obu</translation>
    </message>
    <message>
        <source>Add as sample|The measurement is a sample: its transmission against the reference</source>
        <translation>Dodaj jako próbkę|Pomiar to próbka: jej transmisja względem odniesienia</translation>
    </message>
    <message>
        <source>Remove sample|Removes the selected sample</source>
        <translation>Usuń próbkę|Usuwa zaznaczoną próbkę</translation>
    </message>
    <message>
        <source>Graph|The selected sample&apos;s transmission or absorbance on the main window&apos;s axis; grey: the reference is too dim for a value</source>
        <translation>Wykres|Transmisja lub absorbancja zaznaczonej próbki na osi okna głównego; szare: odniesienie zbyt ciemne na wartość</translation>
    </message>
    <message>
        <source>Series wavelength:|The wavelength in nm at which the absorbances of the series are read</source>
        <translation>Długość fali serii:|Długość fali w nm, przy której odczytuje się absorbancje serii</translation>
    </message>
    <message>
        <source>Series|Type the known concentrations; a sample without one is an unknown, read from the straight line (Beer-Lambert)</source>
        <translation>Seria|Wpisz znane stężenia; próbka bez stężenia jest nieznana i odczytana z prostej (Beer-Lambert)</translation>
    </message>
    <message>
        <source>Copy|Copies the series table (Ctrl+C)</source>
        <translation>Kopiuj|Kopiuje tabelę serii (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save series as CSV...|Writes the series table to a CSV file</source>
        <translation>Zapisz serię jako CSV...|Zapisuje tabelę serii do pliku CSV</translation>
    </message>
    <message>
        <source>Colour|The CIE 1931 colour of the measured light, its correlated colour temperature and its distance from the Planckian locus (Duv)</source>
        <translation>Barwa|Barwa CIE 1931 zmierzonego światła, jego temperatura barwowa najbliższa i odległość od krzywej Plancka (Duv)</translation>
    </message>
    <message>
        <source>Copy colour|Copies x,y,cct_K,duv</source>
        <translation>Kopiuj barwę|Kopiuje x,y,cct_K,duv</translation>
    </message>
    <message>
        <source>Dark lines|The dips of continuous light (sunlight, skylight), named after Fraunhofer&apos;s letters</source>
        <translation>Ciemne linie|Spadki światła ciągłego (słońca, nieba), nazwane literami Fraunhofera</translation>
    </message>
    <message>
        <source>Fraunhofer letters in the absorption view|Marks the Fraunhofer lines over the main window&apos;s absorption spectrum (Ctrl+Shift+F)</source>
        <translation>Litery Fraunhofera w widmie absorpcyjnym|Oznacza linie Fraunhofera na widmie absorpcyjnym okna głównego (Ctrl+Shift+F)</translation>
    </message>
    <message>
        <source>Copy dark lines|Copies the dark lines as CSV</source>
        <translation>Kopiuj ciemne linie|Kopiuje ciemne linie jako CSV</translation>
    </message>
    <message>
        <source>Save dark lines as CSV...|Writes the dark lines to a CSV file</source>
        <translation>Zapisz ciemne linie jako CSV...|Zapisuje ciemne linie do pliku CSV</translation>
    </message>
    <message>
        <source>Measured light</source>
        <translation>Zmierzone światło</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmisja</translation>
    </message>
    <message>
        <source>Absorbance</source>
        <translation>Absorbancja</translation>
    </message>
    <message>
        <source>&amp;Response</source>
        <translation>&amp;Czułość</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Transmisja</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Barwa</translation>
    </message>
    <message>
        <source>&amp;Dark lines</source>
        <translation>Ciemne &amp;linie</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Stężenie</translation>
    </message>
    <message>
        <source>Concentration read</source>
        <translation>Stężenie odczytane</translation>
    </message>
    <message>
        <source>Wavelength [nm]</source>
        <translation>Długość fali [nm]</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Głębokość</translation>
    </message>
    <message>
        <source>FWHM [nm]</source>
        <translation>FWHM [nm]</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>No measurement: open one in the measured-spectrum window (Ctrl+O)</source>
        <translation>Brak pomiaru: otwórz go w oknie widma zmierzonego (Ctrl+O)</translation>
    </message>
    <message>
        <source>%1: calibrate it in the measured-spectrum window first</source>
        <translation>%1: najpierw skalibruj go w oknie widma zmierzonego</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Pomiar: %1</translation>
    </message>
    <message>
        <source>No response: measure an incandescent lamp, then make the response from it.</source>
        <translation>Brak czułości: zmierz żarówkę, a potem wyznacz z niej czułość.</translation>
    </message>
    <message>
        <source>Response from a lamp at %1 K, from %2 to %3 nm; saved in %4</source>
        <translation>Czułość z lampy o temperaturze %1 K, od %2 do %3 nm; zapisana w %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Reference: %1. Dark: %2. Samples: %3.</source>
        <translation>Odniesienie: %1. Ciemny: %2. Próbki: %3.</translation>
    </message>
    <message>
        <source>A = %1 c + %2, R² = %3 (%4 samples)</source>
        <translation>A = %1 c + %2, R² = %3 (próbki: %4)</translation>
    </message>
    <message>
        <source>The line needs two samples of different concentrations with an absorbance.</source>
        <translation>Prosta wymaga dwóch próbek o różnych stężeniach z absorbancją.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>No colour: the measurement needs a wavelength scale over at least 200 nm of 380-780 nm.</source>
        <translation>Brak barwy: pomiar wymaga skali długości fal na co najmniej 200 nm z zakresu 380-780 nm.</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>Correlated colour temperature %1 K, Duv %2</source>
        <translation>Temperatura barwowa najbliższa %1 K, Duv %2</translation>
    </message>
    <message>
        <source>No colour temperature: the colour is too far from white light (|Duv| above 0.05).</source>
        <translation>Brak temperatury barwowej: barwa jest zbyt daleka od białego światła (|Duv| powyżej 0,05).</translation>
    </message>
    <message>
        <source>From the corrected intensities.</source>
        <translation>Ze skorygowanych natężeń.</translation>
    </message>
    <message>
        <source>From the intensities as measured.</source>
        <translation>Z natężeń zmierzonych.</translation>
    </message>
    <message>
        <source>%1: oxygen of the Earth&apos;s air (O2)</source>
        <translation>%1: tlen powietrza Ziemi (O2)</translation>
    </message>
    <message>
        <source>%1: CH band of the Sun</source>
        <translation>%1: pasmo CH Słońca</translation>
    </message>
    <message>
        <source>The catalogue could not be read: the dark lines are not named.</source>
        <translation>Nie można odczytać katalogu: ciemne linie nie są nazwane.</translation>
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
    <message>
        <source>Lines in view</source>
        <translation>Linie w widoku</translation>
    </message>
</context>
<context>
    <name>shell::LiveWindow</name>
    <message>
        <source>The camera was unplugged.</source>
        <translation>Kamera została odłączona.</translation>
    </message>
    <message>
        <source>%1 x %2, %3 frames/s</source>
        <translation>%1 x %2, %3 klatek/s</translation>
    </message>
    <message>
        <source>The camera stopped: %1</source>
        <translation>Kamera przestała działać: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Otwórz film</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi);;All files (*)</source>
        <translation>Filmy (*.mp4 *.mov *.m4v *.webm *.mkv *.avi);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>This camera cannot lock its exposure: it brightens dim lines and dims bright ones as it pleases, so heights measured with it are not to be trusted.</source>
        <translation>Ta kamera nie potrafi zablokować naświetlenia: rozjaśnia słabe linie i przyciemnia jasne, jak chce, więc zmierzonym nią wysokościom nie można ufać.</translation>
    </message>
    <message>
        <source>Clipped in the band: red %1, green %2, blue %3</source>
        <translation>Prześwietlone w paśmie: czerwony %1, zielony %2, niebieski %3</translation>
    </message>
    <message>
        <source>too bright: lower the exposure</source>
        <translation>za jasno: zmniejsz naświetlenie</translation>
    </message>
    <message>
        <source>Calibrate to see which elements the lamp holds.</source>
        <translation>Skalibruj, aby zobaczyć, jakie pierwiastki są w lampie.</translation>
    </message>
    <message>
        <source>The lamp holds: %1</source>
        <translation>W lampie jest: %1</translation>
    </message>
    <message>
        <source>Frames a second: %1 used, %2 dropped</source>
        <translation>Klatki na sekundę: %1 użytych, %2 pominiętych</translation>
    </message>
    <message>
        <source>There is no spectrum to calibrate yet: start a camera or a video first.</source>
        <translation>Nie ma jeszcze widma do kalibracji: najpierw uruchom kamerę lub film.</translation>
    </message>
    <message>
        <source>Unknown element: %1</source>
        <translation>Nieznany pierwiastek: %1</translation>
    </message>
    <message>
        <source>There is no spectrum to keep yet: start a camera or a video first.</source>
        <translation>Nie ma jeszcze widma do zachowania: najpierw uruchom kamerę lub film.</translation>
    </message>
    <message>
        <source>Calibrated: %1 nm at the first pixel, %2 nm a pixel</source>
        <translation>Skalibrowano: %1 nm w pierwszym pikselu, %2 nm na piksel</translation>
    </message>
    <message>
        <source>Not calibrated: the graph runs over pixels.</source>
        <translation>Bez kalibracji: wykres biegnie po pikselach.</translation>
    </message>
    <message>
        <source>The last averaged spectrum is kept.</source>
        <translation>Ostatnie uśrednione widmo zostaje zachowane.</translation>
    </message>
    <message>
        <source>Live spectroscope</source>
        <translation>Spektroskop na żywo</translation>
    </message>
    <message>
        <source>Ca&amp;mera:</source>
        <translation>Ka&amp;mera:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>No camera was found. Film the lamp through the grating with a phone and open the video instead.</source>
        <translation>Nie znaleziono kamery. Sfilmuj lampę przez siatkę telefonem i otwórz film.</translation>
    </message>
    <message>
        <source>Open &amp;video...</source>
        <translation>Otwórz &amp;film...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Od&amp;twórz</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Krok</translation>
    </message>
    <message>
        <source>&amp;Average over frames:</source>
        <translation>&amp;Uśrednij z klatek:</translation>
    </message>
    <message>
        <source>Peak &amp;hold</source>
        <translation>Zachowanie &amp;szczytów</translation>
    </message>
    <message>
        <source>Freeze (Space)</source>
        <translation>Zamroź (Spacja)</translation>
    </message>
    <message>
        <source>Dark (D)</source>
        <translation>Ciemne (D)</translation>
    </message>
    <message>
        <source>Cover the slit, then press: this is subtracted from every frame after</source>
        <translation>Zasłoń szczelinę i naciśnij: to zostanie odjęte od każdej następnej klatki</translation>
    </message>
    <message>
        <source>No dark</source>
        <translation>Bez ciemnej</translation>
    </message>
    <message>
        <source>&amp;Lock exposure and white balance</source>
        <translation>Za&amp;blokuj naświetlenie i balans bieli</translation>
    </message>
    <message>
        <source>Exposure [ms]:</source>
        <translation>Naświetlenie [ms]:</translation>
    </message>
    <message>
        <source>Gain [ISO]:</source>
        <translation>Wzmocnienie [ISO]:</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Wzorzec:</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>Kalib&amp;ruj</translation>
    </message>
    <message>
        <source>Calibrates the averaged spectrum against the reference&apos;s lines (Ctrl+R)</source>
        <translation>Kalibruje uśrednione widmo według linii wzorca (Ctrl+R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>Makes the averaged spectrum an ordinary measurement, with its frame as the photo (K)</source>
        <translation>Zamienia uśrednione widmo w zwykły pomiar, z klatką jako zdjęciem (K)</translation>
    </message>
    <message>
        <source>Live spectrum</source>
        <translation>Widmo na żywo</translation>
    </message>
    <message>
        <source>Frame with the band&apos;s edges</source>
        <translation>Klatka z brzegami pasma</translation>
    </message>
    <message>
        <source>There is no camera %1.</source>
        <translation>Nie ma kamery %1.</translation>
    </message>
    <message>
        <source>This camera&apos;s saved calibration does not fit: %1</source>
        <translation>Zapisana kalibracja tej kamery nie pasuje: %1</translation>
    </message>
    <message>
        <source>(this camera&apos;s calibration of %1)</source>
        <translation>(kalibracja tej kamery z %1)</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>Na żywo %1</translation>
    </message>
    <message>
        <source>This camera&apos;s calibration was not saved: %1</source>
        <translation>Kalibracja tej kamery nie została zapisana: %1</translation>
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
    <message>
        <source>Atomic number</source>
        <translation>Liczba atomowa</translation>
    </message>
</context>
<context>
    <name>shell::MainMenuBar</name>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Visible spectrum</source>
        <translation>Spektrum &amp;widzialne</translation>
    </message>
    <message>
        <source>&amp;Full spectrum</source>
        <translation>Spektrum &amp;pełne</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About Iridane...</source>
        <translation>&amp;O programie Iridane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>Powię&amp;ksz</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <translation>Po&amp;mniejsz</translation>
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
    <name>shell::MeasurementWindow</name>
    <message>
        <source>Open measured spectrum...|Opens a spectrum from a text file, or a JPEG or PNG photo (Ctrl+O)</source>
        <translation>Otwórz zmierzone widmo...|Otwiera widmo z pliku tekstowego albo zdjęcie JPEG lub PNG (Ctrl+O)</translation>
    </message>
    <message>
        <source>Measured spectrum|The band and the intensity on the main window&apos;s axis; blue sticks: the current element&apos;s lines, red marks: the peaks</source>
        <translation>Widmo zmierzone|Pasmo i natężenie na osi okna głównego; niebieskie kreski: linie bieżącego pierwiastka, czerwone znaczki: piki</translation>
    </message>
    <message>
        <source>Band edges|The photo&apos;s rows averaged into the spectrum; drag an edge on the thumbnail</source>
        <translation>Krawędzie pasma|Wiersze zdjęcia uśrednione w widmo; przeciągnij krawędź na miniaturze</translation>
    </message>
    <message>
        <source>Peaks|The peaks above the noise: wavelength, height, full width at half maximum; Ctrl+C copies the selected</source>
        <translation>Piki|Piki ponad szumem: długość fali, wysokość, szerokość połówkowa; Ctrl+C kopiuje zaznaczone</translation>
    </message>
    <message>
        <source>Copy|Copies the selected peaks (Ctrl+C)</source>
        <translation>Kopiuj|Kopiuje zaznaczone piki do schowka (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save peaks as CSV...|Writes the peaks to a CSV file</source>
        <translation>Zapisz piki jako CSV...|Zapisuje piki do pliku CSV</translation>
    </message>
    <message>
        <source>Calibrate automatically|Finds the scale that puts the most peaks on the reference&apos;s lines (Ctrl+R)</source>
        <translation>Kalibruj automatycznie|Szuka skali, która kładzie najwięcej pików na liniach wzorca (Ctrl+R)</translation>
    </message>
    <message>
        <source>Add point|Adds a calibration point: the peak&apos;s pixel and its wavelength</source>
        <translation>Dodaj punkt|Dodaje punkt kalibracji: piksel piku i jego długość fali</translation>
    </message>
    <message>
        <source>Remove point|Removes the selected calibration point</source>
        <translation>Usuń punkt|Usuwa zaznaczony punkt kalibracji</translation>
    </message>
    <message>
        <source>Points|The points of the calibration by hand, each with its residual in nm</source>
        <translation>Punkty|Punkty kalibracji ręcznej i reszta dopasowania każdego w nm</translation>
    </message>
    <message>
        <source>Pixel axis|Shows the spectrum over its pixels, to click peaks for a calibration by hand</source>
        <translation>Oś w pikselach|Pokazuje widmo w pikselach, by klikać piki do kalibracji ręcznej</translation>
    </message>
    <message>
        <source>Which elements?|Ranks the elements by how well their lines explain the peaks (Ctrl+I)</source>
        <translation>Jakie pierwiastki?|Szereguje pierwiastki według tego, jak ich linie tłumaczą piki (Ctrl+I)</translation>
    </message>
    <message>
        <source>Candidates|Enter or double-click: this element and its stages in the main window</source>
        <translation>Kandydaci|Enter albo dwuklik: ten pierwiastek i jego stopnie w oknie głównym</translation>
    </message>
    <message>
        <source>Choose|Sets this element and its stages in the main window</source>
        <translation>Wybierz|Ustawia ten pierwiastek i jego stopnie w oknie głównym</translation>
    </message>
    <message>
        <source>Measured spectrum</source>
        <translation>Zmierzone widmo</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Góra:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Dół:</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Piki</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Pierwiastki</translation>
    </message>
    <message>
        <source>Wavelength [nm]</source>
        <translation>Długość fali [nm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>FWHM [nm]</source>
        <translation>Szerokość połówkowa [nm]</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>Residual [nm]</source>
        <translation>Reszta [nm]</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Pierwiastek</translation>
    </message>
    <message>
        <source>Stages</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Explained peaks</source>
        <translation>Wyjaśnione piki</translation>
    </message>
    <message>
        <source>In mixture</source>
        <translation>W mieszaninie</translation>
    </message>
    <message>
        <source>No spectrum: open a file (Ctrl+O) or drop one on a window</source>
        <translation>Brak widma: otwórz plik (Ctrl+O) albo upuść go na okno</translation>
    </message>
    <message>
        <source>Photo of %1 x %2: %3</source>
        <translation>Zdjęcie %1 x %2: %3</translation>
    </message>
    <message>
        <source>Text spectrum of %1 samples: %2</source>
        <translation>Widmo tekstowe, %1 próbek: %2</translation>
    </message>
    <message>
        <source>The file gives wavelengths in nm: no calibration needed</source>
        <translation>Plik podaje długości fali w nm: kalibracja niepotrzebna</translation>
    </message>
    <message>
        <source>Calibrated automatically: %1 lines matched, RMS %2 nm</source>
        <translation>Kalibracja automatyczna: %1 linii dopasowanych, RMS %2 nm</translation>
    </message>
    <message>
        <source>Calibrated by hand: %1 points, RMS %2 nm</source>
        <translation>Kalibracja ręczna: %1 punktów, RMS %2 nm</translation>
    </message>
    <message>
        <source>Calibration given</source>
        <translation>Kalibracja podana</translation>
    </message>
    <message>
        <source>Not calibrated: the axis is in pixels</source>
        <translation>Bez kalibracji: oś w pikselach</translation>
    </message>
    <message>
        <source>pixel %1</source>
        <translation>piksel %1</translation>
    </message>
    <message>
        <source>click a peak on the graph</source>
        <translation>kliknij pik na wykresie</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>Mixture: %1</source>
        <translation>Mieszanina: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Explained lines [nm]: %1</source>
        <translation>Wyjaśnione linie [nm]: %1</translation>
    </message>
    <message>
        <source>Missing strong lines [nm]: %1</source>
        <translation>Brakujące silne linie [nm]: %1</translation>
    </message>
    <message>
        <source>Give a wavelength in nm</source>
        <translation>Podaj długość fali w nm</translation>
    </message>
    <message>
        <source>Unknown reference element: %1</source>
        <translation>Nieznany pierwiastek wzorca: %1</translation>
    </message>
    <message>
        <source>Calibrate the spectrum first</source>
        <translation>Najpierw skalibruj widmo</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Point:|Click a peak on the graph, or walk the peaks with Left and Right and pick one with Enter; then type or pick its wavelength in nm</source>
        <translation>Punkt:|Kliknij pik na wykresie albo przejdź po pikach strzałkami w lewo i w prawo i wybierz jeden klawiszem Enter; potem wpisz lub wybierz jego długość fali w nm</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Wczytywanie %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reading %1 cancelled</source>
        <translation>Wczytywanie %1 przerwane</translation>
    </message>
    <message>
        <source>No peak there: click on a peak (a red mark) or walk to one with Left and Right</source>
        <translation>Tu nie ma piku: kliknij pik (czerwony znacznik) albo przejdź do niego strzałkami w lewo i w prawo</translation>
    </message>
    <message>
        <source>Reference:|The reference&apos;s elements, symbols separated by commas, or fluorescent (mercury and a tri-phosphor lamp&apos;s phosphors)</source>
        <translation>Wzorzec:|Pierwiastki wzorca, symbole po przecinku, albo fluorescent (rtęć i luminofory lampy trójpasmowej)</translation>
    </message>
    <message>
        <source>Save as CSV...|Writes the calibrated spectrum (wavelength_nm,intensity,extrapolated) (Ctrl+S)</source>
        <translation>Zapisz widmo jako CSV...|Zapisuje skalibrowane widmo (wavelength_nm,intensity,extrapolated) (Ctrl+S)</translation>
    </message>
    <message>
        <source>Spectra (%1);;All files (*)</source>
        <extracomment>%1 is the list of file-name patterns, as it is.</extracomment>
        <translation>Widma (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Saved:|The calibrations saved before: pick one made with the same spectroscope and apply it, or type a name and save the calibration in force</source>
        <translation>Zapisane:|Kalibracje zapisane wcześniej: wybierz tę zrobioną tym samym spektroskopem i zastosuj ją albo wpisz nazwę i zapisz obowiązującą kalibrację</translation>
    </message>
    <message>
        <source>Apply|Applies the saved calibration picked to this photo (of the same size, its band in the same rows)</source>
        <translation>Zastosuj|Stosuje wybraną zapisaną kalibrację do tego zdjęcia (tej samej wielkości, z pasmem w tych samych wierszach)</translation>
    </message>
    <message>
        <source>Save|Saves the calibration in force under the name typed, for the next photo from this spectroscope</source>
        <translation>Zapisz|Zapisuje obowiązującą kalibrację pod wpisaną nazwą, dla następnego zdjęcia z tego spektroskopu</translation>
    </message>
    <message>
        <source>Not a calibration: %1</source>
        <translation>To nie jest kalibracja: %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>Lines of a fluorescent lamp&apos;s phosphors (Eu, Tb) [nm]: %1</source>
        <translation>Linie luminoforów świetlówki (Eu, Tb) [nm]: %1</translation>
    </message>
    <message>
        <source>Pick the peak of %1 nm first: click it on the graph, or walk to it with Left and Right and press Enter</source>
        <translation>Najpierw wybierz pik %1 nm: kliknij go na wykresie albo przejdź do niego strzałkami w lewo i w prawo i naciśnij Enter</translation>
    </message>
    <message>
        <source>No saved calibration is named %1</source>
        <translation>Żadna zapisana kalibracja nie nazywa się %1</translation>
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
        <source>Angstroms</source>
        <translation>angstremy</translation>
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
        <translation>naturalny (ln)</translation>
    </message>
    <message>
        <source>Program language selection</source>
        <translation>Wybór języka programu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Darker colours at the edges of visibility</source>
        <translation>Ciemniejsze kolory u granic widzialności</translation>
    </message>
    <message>
        <source>nanometres</source>
        <translation>nanometry</translation>
    </message>
    <message>
        <source>Scale colour:</source>
        <translation>Kolor podziałki:</translation>
    </message>
    <message>
        <source>Scale colour</source>
        <translation>Kolor podziałki</translation>
    </message>
</context>
<context>
    <name>shell::SplashScreen</name>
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
    <message>
        <source>Your computer is working in 256 or 16 colour mode. For proper functioning Iridane needs TrueColor or at least 15 bit Hi-Color mode (32,768 colours). Run the program anyway? (Definitely not recommended! Try changing the colour setting of your display instead.) </source>
        <translation>Twój komputer pracuje w trybie 256 lub 16 kolorów. Iridane wymaga trybu TrueColor lub co najmniej 15-bitowego HighColor (32 768 kolorów) dla poprawnego funkcjonowania. Uruchomić program pomimo tego? (Stanowczo nie zalecane! Spróbuj zamiast tego zmienić ustawienia kolorów ekranu.)</translation>
    </message>
</context>
<context>
    <name>shell::ToolBar</name>
    <message>
        <source>Exposure control available once the spectrum is drawn</source>
        <translation>Naświetlenie: dostępne po narysowaniu widma</translation>
    </message>
</context>
</TS>

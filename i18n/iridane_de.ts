<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CatalogueFailure</name>
    <message>
        <source>Is a directory</source>
        <extracomment>Worded as the system&apos;s own error texts, which the same box shows for the other open failures.</extracomment>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>Worded as the system&apos;s own error texts, which the same box shows for the other open failures.</extracomment>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Error reading data from file &apos;catalog.dat&apos;</source>
        <translation>Fehler beim Lesen der Daten aus der Datei „catalog.dat“</translation>
    </message>
    <message>
        <source>The file &apos;catalog.dat&apos; is empty: it holds no spectral lines.</source>
        <translation>Die Datei „catalog.dat“ ist leer: Sie enthält keine Spektrallinien.</translation>
    </message>
    <message>
        <source>One of the following file operations was unsuccessful: Open, Seek, Read, Close.</source>
        <extracomment>Open, Seek, Read and Close are the names of the operations and stay as they are.</extracomment>
        <translation>Eine der folgenden Dateioperationen ist fehlgeschlagen: Open, Seek, Read, Close.</translation>
    </message>
    <message>
        <source>Error reading file &apos;catalog.dat&apos;. One of the following file operations was unsuccessful: Open, Seek, Close.</source>
        <extracomment>Open, Seek and Close are the names of the operations and stay as they are.</extracomment>
        <translation>Fehler beim Lesen der Datei „catalog.dat“. Eine der folgenden Dateioperationen ist fehlgeschlagen: Open, Seek, Close.</translation>
    </message>
    <message>
        <source>Error reading file &apos;catalog.dat&apos;</source>
        <translation>Fehler beim Lesen der Datei „catalog.dat“</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>File Error</source>
        <comment>pass</comment>
        <extracomment>The caption of the box after a failed pass over the file.</extracomment>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>File Error</source>
        <comment>drawing</comment>
        <extracomment>The caption of the box after a failure while drawing.</extracomment>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Looked for &apos;catalog.dat&apos; in:</source>
        <translation>„catalog.dat“ wurde hier gesucht:</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>The file &apos;catalog.dat&apos; is not a catalogue of spectral lines: record %1 is not a line in the order of the elements.</source>
        <translation>Die Datei &apos;catalog.dat&apos; ist kein Katalog von Spektrallinien: Datensatz %1 ist keine Linie in der Reihenfolge der Elemente.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown element: %1</source>
        <translation>unbekanntes Element: %1</translation>
    </message>
    <message>
        <source>bad stage list: %1 (numbers 1 to 5, separated by commas)</source>
        <translation>ungültige Stufenliste: %1 (Zahlen von 1 bis 5, durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>unknown unit: %1 (nm or A)</source>
        <translation>unbekannte Einheit: %1 (nm oder A)</translation>
    </message>
    <message>
        <source>unknown scale: %1 (linear, log10 or ln)</source>
        <translation>unbekannte Skala: %1 (linear, log10 oder ln)</translation>
    </message>
    <message>
        <source>--exposure needs a whole number from 0 to 100</source>
        <translation>--exposure braucht eine ganze Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>--colouring takes only: off</source>
        <translation>--colouring kennt nur: off</translation>
    </message>
    <message>
        <source>--lamp-colour takes the visible lines; --from and --to do not apply</source>
        <translation>--lamp-colour nimmt die sichtbaren Linien; --from und --to gelten hier nicht</translation>
    </message>
    <message>
        <source>no stage given</source>
        <translation>keine Stufe angegeben</translation>
    </message>
    <message>
        <source>--to must be above --from</source>
        <translation>--to muss größer als --from sein</translation>
    </message>
    <message>
        <source>unexpected argument: %1 (see --help)</source>
        <translation>unerwartetes Argument: %1 (siehe --help)</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--%1 is given twice with different values</source>
        <translation>--%1 ist zweimal mit verschiedenen Werten angegeben</translation>
    </message>
    <message>
        <source>two different elements are given</source>
        <translation>zwei verschiedene Elemente sind angegeben</translation>
    </message>
    <message>
        <source>--%1 needs a number</source>
        <translation>--%1 braucht eine Zahl</translation>
    </message>
    <message>
        <source>bad calibration: %1 (two to four numbers C0,C1,C2,C3, separated by commas)</source>
        <translation>ungültige Kalibrierung: %1 (zwei bis vier Zahlen C0,C1,C2,C3, durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>--top needs a whole number from 1</source>
        <translation>--top braucht eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>give --calibrate-with or --calibration, not both</source>
        <translation>gib --calibrate-with oder --calibration an, nicht beide</translation>
    </message>
    <message>
        <source>--top applies to --identify</source>
        <translation>--top gilt für --identify</translation>
    </message>
    <message>
        <source>%1: the spectrum is in nm already; --calibrate-with and --calibration apply to photos and pixel columns</source>
        <translation>%1: das Spektrum ist schon in nm; --calibrate-with und --calibration gelten für Fotos und Pixelspalten</translation>
    </message>
    <message>
        <source>--temperature needs a number of kelvin from 1000 to 10000</source>
        <translation>--temperature braucht eine Zahl in Kelvin von 1000 bis 10000</translation>
    </message>
    <message>
        <source>only one of --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, --colour and --dips may be given</source>
        <translation>nur eine der Optionen --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, --colour und --dips ist erlaubt</translation>
    </message>
    <message>
        <source>nothing to do: give --export-png FILE, --export-csv FILE, --lamp-colour ELEMENT, --peaks FILE, --identify FILE, --response-from FILE, --transmission FILE, --colour FILE or --dips FILE</source>
        <translation>nichts zu tun: gib --export-png DATEI, --export-csv DATEI, --lamp-colour ELEMENT, --peaks DATEI, --identify DATEI, --response-from DATEI, --transmission DATEI, --colour DATEI oder --dips DATEI an</translation>
    </message>
    <message>
        <source>--calibrate-with and --calibration apply to the measured spectra</source>
        <translation>--calibrate-with und --calibration gelten für gemessene Spektren</translation>
    </message>
    <message>
        <source>--transmission and --reference go together</source>
        <translation>--transmission und --reference gehören zusammen</translation>
    </message>
    <message>
        <source>--dark applies to --transmission</source>
        <translation>--dark gilt für --transmission</translation>
    </message>
    <message>
        <source>--measurement applies to --export-png</source>
        <translation>--measurement gilt für --export-png</translation>
    </message>
    <message>
        <source>give one of --calibrate-with, --calibration and --calibration-file</source>
        <translation>nur eines von --calibrate-with, --calibration und --calibration-file angeben</translation>
    </message>
    <message>
        <source>--calibration-file and --save-calibration apply to --peaks and --identify</source>
        <translation>--calibration-file und --save-calibration gelten für --peaks und --identify</translation>
    </message>
    <message>
        <source>--save-calibration needs a calibration made: --calibrate-with or --calibration</source>
        <translation>--save-calibration braucht eine erstellte Kalibrierung: --calibrate-with oder --calibration</translation>
    </message>
    <message>
        <source>--live takes only the camera (a name or a number)</source>
        <translation>--live nimmt nur die Kamera (Name oder Nummer)</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1</source>
        <translation>--frames braucht eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>--start needs a number of seconds from 0</source>
        <translation>--start braucht eine Sekundenzahl ab 0</translation>
    </message>
    <message>
        <source>--frames and --start apply to --peaks and --identify of a video</source>
        <translation>--frames und --start gelten für --peaks und --identify eines Videos</translation>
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
        <translation>Aufruf: iridane [OPTIONEN]
       iridane DATEI
       iridane --live [KAMERA]
Ohne Optionen öffnet das Programm sein Fenster; mit einem gemessenen Spektrum
(Textdatei, JPEG- oder PNG-Foto, Video) öffnet es darauf das Messfenster;
--live öffnet das Live-Spektroskop an einer Kamera (Name oder Nummer).

  --export-png DATEI       Spektrumband mit Skala als PNG schreiben, dann Ende
  --measurement DATEI      mit --export-png: Band und Graph dieses Messspektrums
                           mit den Linien des Elements zeichnen, wie im Fenster
  --export-csv DATEI       Linien im Ausschnitt als CSV schreiben, dann Ende
  --lamp-colour ELEMENT    Lampenfarbe ausgeben (#RRGGBB oder none), dann Ende
  --element SYMBOL|ZAHL    das Element (Vorgabe H)
  --stages 1,2,...         die Ionisationsstufen, 1 neutral .. 5 (Vorgabe 1)
  --from A --to B          der Ausschnitt, in den Einheiten (Vorgabe: sichtbar)
  --units nm|A             die Einheiten der Skala und des Ausschnitts
  --scale linear|log10|ln  der Skalentyp
  --exposure 0..100        die Belichtung (Vorgabe 50)
  --absorption             dunkle Linien vor weißem Licht
  --colouring off          das Spektrum in Grau
  --worksheet              mit --export-png: ein Bild für ein Arbeitsblatt, auf
                           hellem Grund mit Beschriftung, in doppelter Größe
  --peaks DATEI            die Peaks eines gemessenen Spektrums als CSV ausgeben
                           (wavelength_nm,height,fwhm_nm), dann Ende
  --identify DATEI         Elemente, die seine Peaks erklären, als CSV ausgeben
                           (rank,symbol,stages,score,explained,peaks,in_mixture)
  --calibrate-with Hg[,Ar] ein Foto oder eine Pixelspalte an den Linien dieser
                           Elemente oder einer Leuchtstofflampe (Quecksilber und
                           ihre Leuchtstoffe) kalibrieren: --calibrate-with fluorescent
  --calibration C0,C1[,C2[,C3]]
                           nm = C0 + C1 x + C2 x^2 + C3 x^3 der Pixelspalte x
  --calibration-file DATEI eine gespeicherte Kalibrierung anwenden (Foto gleicher Größe)
  --save-calibration DATEI die erstellte Kalibrierung für das nächste Foto speichern
  --top N                  wie viele Kandidaten --identify ausgibt (Vorgabe 10)
  --response-from DATEI    die mit einer Glühlampe gemessene Empfindlichkeit
                           des Spektroskops als CSV ausgeben (wavelength_nm,response)
  --temperature K          die Temperatur der Lampe (Vorgabe 2856, Halogen 3000-3200)
  --response DATEI         die Intensitäten von --peaks, --identify und --colour
                           mit einer von --response-from ausgegebenen korrigieren
  --transmission DATEI --reference DATEI [--dark DATEI]
                           die Transmission einer Probe gegen die Referenz als
                           CSV ausgeben (wavelength_nm,transmission,absorbance);
                           leer, wo die Referenz zu dunkel ist
  --colour DATEI           die CIE-1931-Farbe des Lichts als CSV ausgeben
                           (x,y,cct_K,duv; die letzten zwei leer fern von Weiß)
  --dips DATEI             die dunklen Linien als CSV ausgeben (wavelength_nm,
                           depth,fwhm_nm,name), nach den Fraunhoferlinien benannt
  --identify reiht nach den dunklen Linien statt den Spitzen, wenn das Licht
  kontinuierlich ist (sein Median mindestens 35 % vom niedrigsten zum höchsten
  Wert), und mit --absorption bei jedem Spektrum.
  --frames N               die Videobilder, die --peaks und --identify mitteln
                           (Vorgabe: alle)
  --start SEKUNDEN         die Sekunde des Videos, ab der sie beginnen (Vorgabe 0)
  --live [KAMERA]          das Live-Spektroskop an einer Kamera öffnen
  -h, --help               dieser Text
  -V, --version            die Version

Es braucht keinen Bildschirm und fragt nichts. Gespeicherte Einstellungen werden
gelesen, wo es welche gibt (Einheiten, Skala, dunklere Ränder, Skalenfarbe); die
Optionen gehen ihnen vor, und nichts wird geschrieben. Jede Datei wird ganz oder
gar nicht geschrieben.
Rückgabewerte: 0 erledigt, 1 Fehler (Katalog, Lesen des Spektrums, misslungene
Kalibrierung oder Schreiben der Datei), 2 ungültige Befehlszeile (auch ein Foto
oder eine Pixelspalte ohne Kalibrieroption).
</translation>
    </message>
    <message>
        <source>the sample and the reference share no wavelengths</source>
        <translation>Probe und Referenz haben keine gemeinsamen Wellenlängen</translation>
    </message>
    <message>
        <source>--response applies to --peaks, --identify and --colour</source>
        <translation>--response gilt für --peaks, --identify und --colour</translation>
    </message>
    <message>
        <source>%1: not a video; --frames and --start apply to videos</source>
        <translation>%1: kein Video; --frames und --start gelten für Videos</translation>
    </message>
    <message>
        <source>no visible light from 380 to 780 nm, or less than 200 nm of it</source>
        <translation>kein sichtbares Licht von 380 bis 780 nm, oder weniger als 200 nm davon</translation>
    </message>
    <message>
        <source>--worksheet applies to --export-png without --measurement</source>
        <translation>--worksheet gilt für --export-png ohne --measurement</translation>
    </message>
    <message>
        <source>bad reference: %1 (fluorescent, or element symbols or numbers, separated by commas)</source>
        <translation>ungültige Referenz: %1 (fluorescent oder Elementsymbole bzw. -nummern, durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>--temperature applies to --response-from</source>
        <translation>--temperature gilt für --response-from</translation>
    </message>
    <message>
        <source>iridane-cli: this command line opens a window; run iridane for it</source>
        <translation>iridane-cli: diese Befehlszeile öffnet ein Fenster; starten Sie dafür iridane</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>neutral</source>
        <translation>neutralen</translation>
    </message>
    <message>
        <source>The wavelength of this line in air is %1</source>
        <translation>Die Wellenlänge dieser Linie in Luft beträgt %1</translation>
    </message>
    <message>
        <source>The wavelength of this line in vacuum is %1</source>
        <translation>Die Wellenlänge dieser Linie im Vakuum beträgt %1</translation>
    </message>
    <message>
        <source>Additional information:</source>
        <translation>Weitere Angaben:</translation>
    </message>
    <message>
        <source>You can select and enlarge this area to increase the details.</source>
        <translation>Du kannst diesen Bereich markieren und vergrößern, um mehr Einzelheiten zu sehen.</translation>
    </message>
    <message>
        <source>singly ionised</source>
        <translation>einfach ionisierten</translation>
    </message>
    <message>
        <source>doubly ionised</source>
        <translation>zweifach ionisierten</translation>
    </message>
    <message>
        <source>triply ionised</source>
        <translation>dreifach ionisierten</translation>
    </message>
    <message>
        <source>quadruply ionised</source>
        <translation>vierfach ionisierten</translation>
    </message>
    <message>
        <source>1 spectral line of the %1 atom, with a relative intensity of %2</source>
        <extracomment>%1: the stage word (&quot;neutral&quot;, &quot;singly ionised&quot;...), %2: the intensity.</extracomment>
        <translation>1 Spektrallinie des %1 Atoms mit der relativen Intensität %2</translation>
    </message>
    <message numerus="yes">
        <source>%n spectral lines with a total relative intensity of %1</source>
        <translation>
            <numerusform>%n Spektrallinie mit der relativen Gesamtintensität %1</numerusform>
            <numerusform>%n Spektrallinien mit der relativen Gesamtintensität %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Hydrogen</source>
        <translation>Wasserstoff</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Beryllium</source>
        <translation>Beryllium</translation>
    </message>
    <message>
        <source>Boron</source>
        <translation>Bor</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Kohlenstoff</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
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
        <translation>Natrium</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Silicon</source>
        <translation>Silicium</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Phosphor</translation>
    </message>
    <message>
        <source>Sulfur</source>
        <translation>Schwefel</translation>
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
        <translation>Kalium</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Scandium</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadium</translation>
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
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallium</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanium</translation>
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
        <translation>Rubidium</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Yttrium</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconium</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niob</translation>
    </message>
    <message>
        <source>Molybdenum</source>
        <translation>Molybdän</translation>
    </message>
    <message>
        <source>Technetium</source>
        <translation>Technetium</translation>
    </message>
    <message>
        <source>Ruthenium</source>
        <translation>Ruthenium</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rhodium</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladium</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Indium</translation>
    </message>
    <message>
        <source>Tin</source>
        <translation>Zinn</translation>
    </message>
    <message>
        <source>Antimony</source>
        <translation>Antimon</translation>
    </message>
    <message>
        <source>Tellurium</source>
        <translation>Tellur</translation>
    </message>
    <message>
        <source>Iodine</source>
        <translation>Iod</translation>
    </message>
    <message>
        <source>Xenon</source>
        <translation>Xenon</translation>
    </message>
    <message>
        <source>Cesium</source>
        <translation>Caesium</translation>
    </message>
    <message>
        <source>Barium</source>
        <translation>Barium</translation>
    </message>
    <message>
        <source>Lanthanum</source>
        <translation>Lanthan</translation>
    </message>
    <message>
        <source>Cerium</source>
        <translation>Cer</translation>
    </message>
    <message>
        <source>Praseodymium</source>
        <translation>Praseodym</translation>
    </message>
    <message>
        <source>Neodymium</source>
        <translation>Neodym</translation>
    </message>
    <message>
        <source>Promethium</source>
        <translation>Promethium</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samarium</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europium</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinium</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbium</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysprosium</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holmium</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbium</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Thulium</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Ytterbium</translation>
    </message>
    <message>
        <source>Lutetium</source>
        <translation>Lutetium</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnium</translation>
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
        <translation>Rhenium</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmium</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platin</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Quecksilber</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismut</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonium</translation>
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
        <translation>Francium</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radium</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Actinium</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Thorium</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactinium</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptunium</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutonium</translation>
    </message>
    <message>
        <source>Americium</source>
        <translation>Americium</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>Berkelium</source>
        <translation>Berkelium</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Californium</translation>
    </message>
    <message>
        <source>Einsteinium </source>
        <translation>Einsteinium</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Not a regular file; only a regular file is replaced</source>
        <translation>Keine reguläre Datei; ersetzt wird nur eine reguläre Datei</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>der Katalog</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>die Einstellungsdatei</translation>
    </message>
    <message>
        <source>This is %1 (%2), which the program reads; it is not written over</source>
        <translation>Das ist %1 (%2), vom Programm gelesen; nichts wird überschrieben</translation>
    </message>
    <message>
        <source>the measured spectrum</source>
        <translation>das gemessene Spektrum</translation>
    </message>
    <message>
        <source>the saved calibration</source>
        <translation>die gespeicherte Kalibrierung</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Iridane Help</source>
        <translation>Iridane-Hilfe</translation>
    </message>
    <message>
        <source>The help file was not found: %1</source>
        <extracomment>%1: the path of the help page looked for.</extracomment>
        <translation>Die Hilfedatei wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>irid_eng.html</source>
        <extracomment>The file name of the help page in this language, in the program&apos;s help folder.</extracomment>
        <translation>iridane_de.html</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>|Draw the spectrum of the chosen element</source>
        <extracomment>The start button&apos;s hint before the first language switch: no tooltip.</extracomment>
        <translation>|Spektrum des gewählten Elements zeichnen</translation>
    </message>
    <message>
        <source>| </source>
        <extracomment>The panels&apos; own hint: no tooltip, and a blank status line.</extracomment>
        <translation>| </translation>
    </message>
    <message>
        <source>Visible spectrum|Show the visible spectrum of an element, making it the default mode</source>
        <translation>Sichtbares Spektrum|Zeigt das sichtbare Spektrum des Elements und macht es zur Standardansicht</translation>
    </message>
    <message>
        <source>Full spectrum|Show the full spectrum of an element, making it the default mode</source>
        <translation>Gesamtes Spektrum|Zeigt das gesamte Spektrum des Elements und macht es zur Standardansicht</translation>
    </message>
    <message>
        <source>Zoom in|Zoom in 2x, or to the selected range</source>
        <translation>Vergrößern|2-fach vergrößern oder auf den markierten Bereich</translation>
    </message>
    <message>
        <source>Zoom out|Zoom out 2x</source>
        <translation>Verkleinern|2-fach verkleinern</translation>
    </message>
    <message>
        <source>Options|Program options</source>
        <translation>Optionen|Programmoptionen</translation>
    </message>
    <message>
        <source>About...|Information about the program</source>
        <translation>Über...|Informationen über das Programm</translation>
    </message>
    <message>
        <source>Help|Help</source>
        <translation>Hilfe|Hilfe</translation>
    </message>
    <message>
        <source>Exit|Quit the program</source>
        <translation>Beenden|Programm beenden</translation>
    </message>
    <message>
        <source>Left|Move left on the spectrum</source>
        <translation>Links|Im Spektrum nach links verschieben</translation>
    </message>
    <message>
        <source>Click to change scale type</source>
        <extracomment>No bar: the tooltip and the status line say the same.</extracomment>
        <translation>Klicken, um den Skalentyp zu ändern</translation>
    </message>
    <message>
        <source>Click to change scale units</source>
        <translation>Klicken, um die Einheiten der Skala zu ändern</translation>
    </message>
    <message>
        <source>Draw the spectrum of the chosen element</source>
        <translation>Spektrum des gewählten Elements zeichnen</translation>
    </message>
    <message>
        <source>Right|Move right on the spectrum</source>
        <translation>Rechts|Im Spektrum nach rechts verschieben</translation>
    </message>
    <message>
        <source>|Click to draw a rainbow (white light spectrum)</source>
        <extracomment>No tooltip: the icon&apos;s hint is only in the status line.</extracomment>
        <translation>|Klicken, um einen Regenbogen zu zeichnen (Spektrum des weißen Lichts)</translation>
    </message>
    <message>
        <source>Switch to English / Przełącz na angielski|Przełącz język programu na angielski</source>
        <extracomment>Said in English and in Polish, whatever the language in force.</extracomment>
        <translation>Switch to English / Auf Englisch umschalten|Programmsprache auf Englisch umschalten</translation>
    </message>
    <message>
        <source>Przelacz na polski / Switch to Polish|Switch program interface language to Polish</source>
        <extracomment>Said in Polish (without its accents, as the button always had it) and in English.</extracomment>
        <translation>Przełącz na polski / Auf Polnisch umschalten|Programmsprache auf Polnisch umschalten</translation>
    </message>
    <message>
        <source>Spectrum|Left and Right arrows: next line, Home and End: first and last, Enter: zoom in; the right button holds the menu&apos;s commands</source>
        <translation>Spektrum|Pfeiltasten links und rechts: nächste Linie, Pos1 und Ende: erste und letzte, Enter: vergrößern; die rechte Maustaste hält die Befehle des Menüs</translation>
    </message>
    <message>
        <source>&amp;Save picture...|Save the spectrum with its scale as a PNG picture (Ctrl+S)</source>
        <translation>Bild s&amp;peichern...|Spektrum mit Skala als PNG-Bild speichern (Strg+S)</translation>
    </message>
    <message>
        <source>&amp;Language|The language of the program&apos;s texts</source>
        <translation>&amp;Sprache|Die Sprache der Texte des Programms</translation>
    </message>
    <message>
        <source>&amp;Copy picture|Copy the spectrum with its scale to the clipboard (Ctrl+Shift+C)</source>
        <translation>Bild &amp;kopieren|Spektrum mit Skala in die Zwischenablage kopieren (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>&amp;Absorption spectrum|Toggle the absorption spectrum: dark lines on white light (Ctrl+B)</source>
        <translation>A&amp;bsorptionsspektrum|Absorptionsspektrum ein/aus: dunkle Linien vor weißem Licht (Strg+B)</translation>
    </message>
    <message>
        <source>Co&amp;mpare spectra...|The spectra of several elements on one axis (Ctrl+K)</source>
        <translation>Spek&amp;tren vergleichen...|Die Spektren mehrerer Elemente auf einer gemeinsamen Achse (Strg+K)</translation>
    </message>
    <message>
        <source>&amp;Open measured spectrum...|Open a spectrum from a text file, or a JPEG or PNG photo through a grating (Ctrl+O)</source>
        <translation>Gemessenes Spektrum ö&amp;ffnen...|Ein Spektrum aus einer Textdatei oder ein JPEG- oder PNG-Foto durch ein Gitter öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>Save lines as CS&amp;V...|Save the table of the lines in view as a CSV file</source>
        <translation>Linien als &amp;CSV speichern...|Die Tabelle der Linien im Ausschnitt als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Spectrum colouring|Toggle spectrum colouring in the visible light range</source>
        <translation>Spektrum einfärben|Schaltet die Färbung des Spektrums im sichtbaren Bereich ein und aus</translation>
    </message>
    <message>
        <source>Exposure|Set the relative exposure of the spectrum, as of a film</source>
        <translation>Belichtung|Relative Belichtung des Spektrums einstellen, wie bei einem Film</translation>
    </message>
    <message>
        <source>Save &amp;worksheet picture...|Save the spectrum for a worksheet: light paper, a caption, twice the size (Ctrl+Shift+S)</source>
        <translation>&amp;Arbeitsblatt-Bild speichern...|Das Spektrum für ein Arbeitsblatt speichern: heller Grund, Beschriftung, doppelte Größe (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>L&amp;ines in view|A table of the spectral lines in the current view (Ctrl+L)</source>
        <translation>&amp;Linien im Ausschnitt|Tabelle der Spektrallinien im aktuellen Ausschnitt (Strg+L)</translation>
    </message>
    <message>
        <source>Measu&amp;red light...|The response, transmission, colour and dark lines of the measured spectrum (Ctrl+M)</source>
        <translation>Gemess&amp;enes Licht...|Empfindlichkeit, Transmission, Farbe und dunkle Linien des gemessenen Spektrums (Strg+M)</translation>
    </message>
    <message>
        <source>Liv&amp;e spectroscope...|A camera&apos;s or a video&apos;s spectrum, averaged, calibrated and identified as it runs (Ctrl+Shift+O)</source>
        <translation>Live-Spektr&amp;oskop...|Das Spektrum einer Kamera oder eines Videos, laufend gemittelt, kalibriert und erkannt (Strg+Umschalt+O)</translation>
    </message>
    <message>
        <source>Fraun&amp;hofer letters|Marks the Fraunhofer lines over the absorption spectrum (Ctrl+Shift+F)</source>
        <translation>Fraun&amp;hofer-Buchstaben|Markiert die Fraunhoferlinien über dem Absorptionsspektrum (Strg+Umschalt+F)</translation>
    </message>
</context>
<context>
    <name>MeasuredFile</name>
    <message>
        <source>the file holds %1 bytes, more than %2</source>
        <translation>die Datei hat %1 Bytes, mehr als %2</translation>
    </message>
    <message>
        <source>this is a binary file, not text</source>
        <translation>das ist eine Binärdatei, kein Text</translation>
    </message>
    <message>
        <source>more than %1 rows of numbers</source>
        <translation>mehr als %1 Zeilen mit Zahlen</translation>
    </message>
    <message>
        <source>no rows of numbers</source>
        <translation>keine Zeilen mit Zahlen</translation>
    </message>
    <message>
        <source>only one row of numbers</source>
        <translation>nur eine Zeile mit Zahlen</translation>
    </message>
    <message>
        <source>a number that is infinite or too large</source>
        <translation>eine Zahl, die unendlich oder zu groß ist</translation>
    </message>
    <message>
        <source>a field that is no number</source>
        <translation>ein Feld, das keine Zahl ist</translation>
    </message>
    <message>
        <source>%1 numbers in a row (at most 2: wavelength and intensity)</source>
        <translation>%1 Zahlen in einer Zeile (höchstens 2: Wellenlänge und Intensität)</translation>
    </message>
    <message>
        <source>%2 numbers instead of %1</source>
        <translation>%2 Zahlen statt %1</translation>
    </message>
    <message>
        <source>the wavelength repeats or turns back</source>
        <translation>die Wellenlänge wiederholt sich oder läuft zurück</translation>
    </message>
    <message>
        <source>the wavelength is not positive</source>
        <translation>die Wellenlänge ist nicht positiv</translation>
    </message>
    <message>
        <source>the photo has no pixels</source>
        <translation>das Foto hat keine Pixel</translation>
    </message>
    <message>
        <source>the photo of %1 x %2 has more than %3 megapixels</source>
        <translation>das Foto mit %1 x %2 hat mehr als %3 Megapixel</translation>
    </message>
    <message>
        <source>the photo shows no bright band of a spectrum</source>
        <translation>das Foto zeigt kein helles Band eines Spektrums</translation>
    </message>
    <message>
        <source>cannot open the file (%1)</source>
        <translation>die Datei lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>the name says JPEG or PNG photo, but the file is none</source>
        <translation>der Name sagt JPEG- oder PNG-Foto, aber die Datei ist keins</translation>
    </message>
    <message>
        <source>a damaged photo (%1)</source>
        <translation>ein beschädigtes Foto (%1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>calibration failed: fewer than 3 peaks</source>
        <translation>Kalibrierung fehlgeschlagen: weniger als 3 Peaks</translation>
    </message>
    <message>
        <source>calibration failed: the reference has no lines in range</source>
        <translation>Kalibrierung fehlgeschlagen: die Referenz hat keine Linien im Bereich</translation>
    </message>
    <message>
        <source>calibration failed: the reference&apos;s strong lines have no peaks (a spectrum of something else?)</source>
        <translation>Kalibrierung fehlgeschlagen: an den starken Linien der Referenz gibt es keine Peaks (ein Spektrum von etwas anderem?)</translation>
    </message>
    <message>
        <source>at least 2 points are needed</source>
        <translation>mindestens 2 Punkte sind nötig</translation>
    </message>
    <message>
        <source>the points share their pixels</source>
        <translation>die Punkte liegen auf denselben Pixeln</translation>
    </message>
    <message>
        <source>the scale turns back: two pixels would share a wavelength</source>
        <translation>die Skala läuft zurück: zwei Pixel hätten dieselbe Wellenlänge</translation>
    </message>
    <message>
        <source>%1: a photo or a spectrum in pixels needs a calibration (--calibrate-with or --calibration)</source>
        <translation>%1: ein Foto oder ein Spektrum in Pixeln braucht eine Kalibrierung (--calibrate-with oder --calibration)</translation>
    </message>
    <message>
        <source>a fluorescent lamp (%1 and phosphors)</source>
        <translation>einer Leuchtstofflampe (%1 und Leuchtstoffe)</translation>
    </message>
    <message>
        <source>calibration failed: no scale puts more peaks on the lines of %1 than it has terms</source>
        <translation>Kalibrierung fehlgeschlagen: keine Skala legt mehr Peaks auf die Linien von %1, als sie Koeffizienten hat</translation>
    </message>
    <message>
        <source>calibration failed: too few lines of %1 match (%2, where chance alone gives %3); is the lamp really %1?</source>
        <translation>Kalibrierung fehlgeschlagen: zu wenige Linien von %1 passen (%2, der Zufall allein ergibt %3); ist die Lampe wirklich %1?</translation>
    </message>
    <message>
        <source>calibration failed: the photo&apos;s colours put the lines of %1 elsewhere (a scale reversed or shifted?)</source>
        <translation>Kalibrierung fehlgeschlagen: die Farben des Fotos legen die Linien von %1 anderswohin (Skala umgekehrt oder verschoben?)</translation>
    </message>
    <message>
        <source>the pixel number is not a whole number one after the last</source>
        <translation>die Pixelnummer ist keine ganze Zahl, die auf die vorige folgt</translation>
    </message>
    <message>
        <source>not a regular file (a folder, a pipe or a device)</source>
        <translation>keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes: no saved calibration</source>
        <translation>die Datei ist größer als %1 Byte: keine gespeicherte Kalibrierung</translation>
    </message>
    <message>
        <source>a line that is no key=value</source>
        <translation>eine Zeile, die nicht Schlüssel=Wert ist</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the value of %1 does not read</source>
        <translation>der Wert von %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>saved by a newer version of the program</source>
        <translation>von einer neueren Programmversion gespeichert</translation>
    </message>
    <message>
        <source>the spectrum is in nm already and needs no calibration</source>
        <translation>das Spektrum ist schon in nm und braucht keine Kalibrierung</translation>
    </message>
    <message>
        <source>the saved calibration was made on a photo and this is a text spectrum, or the other way round</source>
        <translation>die gespeicherte Kalibrierung stammt von einem Foto, dies ist ein Textspektrum, oder umgekehrt</translation>
    </message>
    <message>
        <source>the saved calibration was made on a photo of another size (another camera or setting?)</source>
        <translation>die gespeicherte Kalibrierung stammt von einem Foto anderer Größe (andere Kamera oder Einstellung?)</translation>
    </message>
    <message>
        <source>the spectrum&apos;s band lies outside the saved calibration&apos;s band (has the spectroscope moved?)</source>
        <translation>das Band des Spektrums liegt außerhalb des Bandes der gespeicherten Kalibrierung (wurde das Spektroskop bewegt?)</translation>
    </message>
    <message>
        <source>the saved calibration turns back within this spectrum</source>
        <translation>die gespeicherte Kalibrierung kehrt innerhalb dieses Spektrums um</translation>
    </message>
    <message>
        <source>calibration failed: half the matched lines of %1 do not predict the other half (%2 nm apart where the fit leaves %3 nm)</source>
        <translation>Kalibrierung fehlgeschlagen: die Hälfte der zugeordneten Linien von %1 sagt die andere Hälfte nicht voraus (%2 nm Abstand, wo die Anpassung %3 nm lässt)</translation>
    </message>
    <message>
        <source>calibration failed: two different scales fit the lines of %1 almost equally well; mark two lines by hand or choose the lamp&apos;s full reference</source>
        <translation>Kalibrierung fehlgeschlagen: zwei verschiedene Skalen passen fast gleich gut zu den Linien von %1; markieren Sie zwei Linien von Hand oder wählen Sie die vollständige Referenz der Lampe</translation>
    </message>
</context>
<context>
    <name>MeasuredLight</name>
    <message>
        <source>the lamp&apos;s temperature must be from 1000 to 10000 K</source>
        <translation>die Temperatur der Lampe muss zwischen 1000 und 10000 K liegen</translation>
    </message>
    <message>
        <source>the lamp&apos;s spectrum needs a wavelength scale and at least ten samples</source>
        <translation>das Spektrum der Lampe braucht eine Wellenlängenskala und mindestens zehn Werte</translation>
    </message>
    <message>
        <source>the lamp&apos;s spectrum holds no light</source>
        <translation>das Spektrum der Lampe enthält kein Licht</translation>
    </message>
    <message>
        <source>the lamp gives enough light over less than 50 nm</source>
        <translation>die Lampe gibt nur über weniger als 50 nm genug Licht</translation>
    </message>
    <message>
        <source>the lamp shows bright lines: a response needs an incandescent or halogen lamp</source>
        <translation>die Lampe zeigt helle Linien: die Empfindlichkeit braucht eine Glüh- oder Halogenlampe</translation>
    </message>
    <message>
        <source>%1: not a response (two columns, nm and a positive factor, as --response-from prints)</source>
        <translation>%1: keine Empfindlichkeit (zwei Spalten, nm und ein positiver Faktor, wie --response-from sie ausgibt)</translation>
    </message>
    <message>
        <source>%1: ranked by its dark lines, as --absorption asks</source>
        <translation>%1: nach den dunklen Linien gereiht, wie --absorption verlangt</translation>
    </message>
    <message>
        <source>%1: continuous light with dark lines; ranked by its dark lines</source>
        <translation>%1: kontinuierliches Licht mit dunklen Linien; nach den dunklen Linien gereiht</translation>
    </message>
</context>
<context>
    <name>Remark</name>
    <message>
        <source>band head</source>
        <translation>Bandenkopf</translation>
    </message>
    <message>
        <source>complex</source>
        <translation>komplex</translation>
    </message>
    <message>
        <source>line consists of two unresolved lines</source>
        <translation>Linie aus zwei nicht aufgelösten Linien</translation>
    </message>
    <message>
        <source>line is hazy</source>
        <translation>Linie ist unscharf</translation>
    </message>
    <message>
        <source>shaded to longer wavelengths</source>
        <translation>zu längeren Wellenlängen hin abschattiert</translation>
    </message>
    <message>
        <source>easily reversed</source>
        <translation>neigt zur Selbstumkehr</translation>
    </message>
    <message>
        <source>shaded to shorter wavelengths</source>
        <translation>zu kürzeren Wellenlängen hin abschattiert</translation>
    </message>
    <message>
        <source>line is wide</source>
        <translation>Linie ist breit</translation>
    </message>
    <message>
        <source>perturbed by a close line</source>
        <translation>durch eine nahe Linie gestört</translation>
    </message>
</context>
<context>
    <name>ScaleButton</name>
    <message>
        <source>scale type: log10</source>
        <translation>Skalentyp: log10</translation>
    </message>
    <message>
        <source>scale type: ln</source>
        <translation>Skalentyp: ln</translation>
    </message>
    <message>
        <source>scale type: linear</source>
        <translation>Skalentyp: linear</translation>
    </message>
    <message>
        <source>units: Angstroms</source>
        <translation>Einheit: Ångström</translation>
    </message>
    <message>
        <source>units: nanometres</source>
        <translation>Einheit: Nanometer</translation>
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
        <translation>Zeige mit der Maus auf eine der sichtbaren Spektrallinien, um mehr über sie zu erfahren</translation>
    </message>
    <message>
        <source>No lines to display with such line type choice and spectrum range.</source>
        <translation>Bei dieser Auswahl der Ionisationsstufen und diesem Spektralbereich gibt es keine Linien.</translation>
    </message>
    <message>
        <source>No lines to display with such line type choice and spectrum range. Try increasing the range (i.e. zoom out of the spectrum) or choose more line types of the element.</source>
        <translation>Bei dieser Auswahl der Ionisationsstufen und diesem Spektralbereich gibt es keine Linien. Vergrößere den Bereich (also verkleinere das Spektrum) oder kreuze mehr Ionisationsstufen des Elements an.</translation>
    </message>
</context>
<context>
    <name>Stage</name>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>singly ionised</source>
        <translation>einfach ionisiert</translation>
    </message>
    <message>
        <source>doubly ionised</source>
        <translation>zweifach ionisiert</translation>
    </message>
    <message>
        <source>triply ionised</source>
        <translation>dreifach ionisiert</translation>
    </message>
    <message>
        <source>quadruply ionised</source>
        <translation>vierfach ionisiert</translation>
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
        <translation>für das Format dieses Videos ist kein Decoder installiert (für H.264-Videos von Handys gstreamer1.0-libav installieren)</translation>
    </message>
    <message>
        <source>not a video that can be played (%1)</source>
        <translation>kein abspielbares Video (%1)</translation>
    </message>
    <message>
        <source>the video has no frames from the start given</source>
        <translation>das Video hat ab dem angegebenen Start keine Bilder</translation>
    </message>
    <message>
        <source>no frame shows a bright band of light</source>
        <translation>kein Bild zeigt ein helles Lichtband</translation>
    </message>
    <message>
        <source>its frames (%1 pixels) are larger than a video may be</source>
        <translation>seine Bilder (%1 Pixel) sind größer, als ein Video sein darf</translation>
    </message>
    <message>
        <source>the video gave no frame for %1 seconds</source>
        <translation>das Video lieferte %1 Sekunden lang kein Bild</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Warning!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Further zooming in is pointless, and might even be dangerous for the stability of the program. Action cancelled.</source>
        <translation>Weiter lässt sich nicht vergrößern: Der Ausschnitt ist schon schmaler als 0,001 Einheiten der Skala. Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Zooming into such a small range might be dangerous for the stability of the program. Action cancelled.</source>
        <translation>Auf einen so schmalen Bereich lässt sich nicht vergrößern. Vorgang abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>common logarithmic scale</source>
        <translation>dekadisch logarithmische Skala</translation>
    </message>
    <message>
        <source>natural logarithmic scale</source>
        <translation>natürlich logarithmische Skala</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>lineare Skala</translation>
    </message>
    <message>
        <source>The spectrum of white light</source>
        <translation>Das Spektrum des weißen Lichts</translation>
    </message>
    <message>
        <source>Absorption spectrum of %1</source>
        <extracomment>%1: the element&apos;s name.</extracomment>
        <translation>Absorptionsspektrum: %1</translation>
    </message>
    <message>
        <source>Emission spectrum of %1</source>
        <translation>Emissionsspektrum: %1</translation>
    </message>
    <message>
        <source>Ionisation stages: %1</source>
        <extracomment>%1: the ionisation stages shown, as Roman numerals (I neutral, II singly ionised...).</extracomment>
        <translation>Ionisationsstufen: %1</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3, %4</source>
        <extracomment>%1 and %2: the range&apos;s bounds, %3: the unit, %4: the scale (&quot;linear scale&quot;).</extracomment>
        <translation>Bereich: %1 bis %2 %3, %4</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <extracomment>%1: the title of the database, in English.</extracomment>
        <translation>Daten: %1</translation>
    </message>
</context>
<context>
    <name>platform::IniStore</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program runs on the default settings and does not save them.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2. Das Programm läuft mit den Standardeinstellungen und speichert sie nicht.</translation>
    </message>
</context>
<context>
    <name>shell::AboutBox</name>
    <message>
        <source>Questions? Suggestions?       Send the author an e-mail:</source>
        <comment>before the first language switch</comment>
        <translation>Fragen? Vorschläge?            Schreib dem Autor eine E-Mail:</translation>
    </message>
    <message>
        <source>Questions? Suggestions?       Send the author an e-mail:</source>
        <translation>Fragen? Vorschläge?            Schreib dem Autor eine E-Mail:</translation>
    </message>
    <message>
        <source>About the program...</source>
        <translation>Über das Programm...</translation>
    </message>
</context>
<context>
    <name>shell::ComparisonWindow</name>
    <message>
        <source>Add row|Adds a row for another element (at most 4)</source>
        <translation>Zeile hinzufügen|Fügt eine Zeile für ein weiteres Element hinzu (höchstens 4)</translation>
    </message>
    <message>
        <source>Remove row|Removes the last row (at least 2 stay)</source>
        <translation>Zeile entfernen|Entfernt die letzte Zeile (mindestens 2 bleiben)</translation>
    </message>
    <message>
        <source>Element|The element whose spectrum this row shows</source>
        <translation>Element|Das Element, dessen Spektrum diese Zeile zeigt</translation>
    </message>
    <message>
        <source>Ionisation stages|Which stages&apos; lines this row draws (I: the neutral atom)</source>
        <translation>Ionisationsstufen|Welche Ionisationsstufen diese Zeile zeichnet (I: neutrales Atom)</translation>
    </message>
    <message>
        <source>Lamp colour|The colour a discharge lamp of this element glows, from the visible lines of the ticked stages</source>
        <translation>Lampenfarbe|Leuchtfarbe einer Entladungslampe dieses Elements, aus den sichtbaren Linien der gewählten Stufen</translation>
    </message>
    <message>
        <source>Spectrum|Point at a line with the mouse or the arrow keys to read its description; the view follows the main window</source>
        <translation>Spektrum|Wähle mit Maus oder Pfeiltasten eine Linie, um ihre Beschreibung zu lesen; Ansicht wie im Hauptfenster</translation>
    </message>
    <message>
        <source>Shared lines|Marks: columns with lines in two or more rows</source>
        <translation>Gemeinsame Linien|Marken: Spalten mit Linien in zwei oder mehr Zeilen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Compare spectra</source>
        <translation>Spektren vergleichen</translation>
    </message>
    <message>
        <source>no visible line</source>
        <translation>keine sichtbare Linie</translation>
    </message>
    <message>
        <source>(mixed NIST intensity scales)</source>
        <translation>(gemischte NIST-Intensitätsskalen)</translation>
    </message>
</context>
<context>
    <name>shell::LightWindow</name>
    <message>
        <source>Lamp temperature:|The incandescent lamp&apos;s temperature: 2856 K for an ordinary bulb, 3000-3200 K for a halogen lamp</source>
        <translation>Lampentemperatur:|Die Temperatur der Glühlampe: 2856 K für eine gewöhnliche Glühbirne, 3000-3200 K für eine Halogenlampe</translation>
    </message>
    <message>
        <source>Response from this measurement|The measured lamp divided by Planck&apos;s law at its temperature: how the spectroscope dims each wavelength; saved with the settings</source>
        <translation>Empfindlichkeit aus dieser Messung|Die gemessene Lampe geteilt durch das Plancksche Gesetz bei ihrer Temperatur: wie das Spektroskop jede Wellenlänge dämpft; mit den Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Forget the response|Measurements are shown as measured again</source>
        <translation>Empfindlichkeit vergessen|Messungen werden wieder wie gemessen gezeigt</translation>
    </message>
    <message>
        <source>Corrected intensities|Divides every measurement by the response: true heights for the identification, the colour and the CSV</source>
        <translation>Korrigierte Intensitäten|Teilt jede Messung durch die Empfindlichkeit: wahre Höhen für die Bestimmung, die Farbe und die CSV-Datei</translation>
    </message>
    <message>
        <source>Use as reference|The measurement is the white light through nothing or through the pure solvent</source>
        <translation>Als Referenz|Die Messung ist das weiße Licht ohne Probe oder durch das reine Lösungsmittel</translation>
    </message>
    <message>
        <source>Use as dark|The measurement is the dark frame: the light off, taken off both</source>
        <translation>Als Dunkelbild|Die Messung ist das Dunkelbild: bei ausgeschaltetem Licht, von beiden abgezogen</translation>
    </message>
    <message>
        <source>Add as sample|The measurement is a sample: its transmission against the reference</source>
        <translation>Als Probe|Die Messung ist eine Probe: ihre Transmission gegen die Referenz</translation>
    </message>
    <message>
        <source>Remove sample|Removes the selected sample</source>
        <translation>Probe entfernen|Entfernt die gewählte Probe</translation>
    </message>
    <message>
        <source>Graph|The selected sample&apos;s transmission or absorbance on the main window&apos;s axis; grey: the reference is too dim for a value</source>
        <translation>Graph|Transmission oder Extinktion der gewählten Probe auf der Achse des Hauptfensters; grau: die Referenz ist zu dunkel für einen Wert</translation>
    </message>
    <message>
        <source>Series wavelength:|The wavelength in nm at which the absorbances of the series are read</source>
        <translation>Wellenlänge der Reihe:|Die Wellenlänge in nm, bei der die Extinktionen der Reihe abgelesen werden</translation>
    </message>
    <message>
        <source>Series|Type the known concentrations; a sample without one is an unknown, read from the straight line (Beer-Lambert)</source>
        <translation>Reihe|Gib die bekannten Konzentrationen ein; eine Probe ohne ist unbekannt und wird von der Geraden abgelesen (Beer-Lambert)</translation>
    </message>
    <message>
        <source>Copy|Copies the series table (Ctrl+C)</source>
        <translation>Kopieren|Kopiert die Tabelle der Reihe (Strg+C)</translation>
    </message>
    <message>
        <source>Save series as CSV...|Writes the series table to a CSV file</source>
        <translation>Reihe als CSV speichern...|Schreibt die Tabelle der Reihe in eine CSV-Datei</translation>
    </message>
    <message>
        <source>Colour|The CIE 1931 colour of the measured light, its correlated colour temperature and its distance from the Planckian locus (Duv)</source>
        <translation>Farbe|Die CIE-1931-Farbe des gemessenen Lichts, seine ähnlichste Farbtemperatur und sein Abstand vom Planckschen Kurvenzug (Duv)</translation>
    </message>
    <message>
        <source>Copy colour|Copies x,y,cct_K,duv</source>
        <translation>Farbe kopieren|Kopiert x,y,cct_K,duv</translation>
    </message>
    <message>
        <source>Dark lines|The dips of continuous light (sunlight, skylight), named after Fraunhofer&apos;s letters</source>
        <translation>Dunkle Linien|Die Einbrüche kontinuierlichen Lichts (Sonne, Himmel), nach Fraunhofers Buchstaben benannt</translation>
    </message>
    <message>
        <source>Fraunhofer letters in the absorption view|Marks the Fraunhofer lines over the main window&apos;s absorption spectrum (Ctrl+Shift+F)</source>
        <translation>Fraunhofer-Buchstaben im Absorptionsspektrum|Markiert die Fraunhoferlinien über dem Absorptionsspektrum des Hauptfensters (Strg+Umschalt+F)</translation>
    </message>
    <message>
        <source>Copy dark lines|Copies the dark lines as CSV</source>
        <translation>Dunkle Linien kopieren|Kopiert die dunklen Linien als CSV</translation>
    </message>
    <message>
        <source>Save dark lines as CSV...|Writes the dark lines to a CSV file</source>
        <translation>Dunkle Linien als CSV speichern...|Schreibt die dunklen Linien in eine CSV-Datei</translation>
    </message>
    <message>
        <source>Measured light</source>
        <translation>Gemessenes Licht</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <source>&amp;Response</source>
        <translation>&amp;Empfindlichkeit</translation>
    </message>
    <message>
        <source>&amp;Transmission</source>
        <translation>&amp;Transmission</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Dark lines</source>
        <translation>&amp;Dunkle Linien</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message>
        <source>Concentration read</source>
        <translation>Abgelesene Konzentration</translation>
    </message>
    <message>
        <source>Wavelength [nm]</source>
        <translation>Wellenlänge [nm]</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>FWHM [nm]</source>
        <translation>FWHM [nm]</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>No measurement: open one in the measured-spectrum window (Ctrl+O)</source>
        <translation>Keine Messung: öffne eine im Fenster des gemessenen Spektrums (Strg+O)</translation>
    </message>
    <message>
        <source>%1: calibrate it in the measured-spectrum window first</source>
        <translation>%1: kalibriere es zuerst im Fenster des gemessenen Spektrums</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Messung: %1</translation>
    </message>
    <message>
        <source>No response: measure an incandescent lamp, then make the response from it.</source>
        <translation>Keine Empfindlichkeit: miss eine Glühlampe und bestimme daraus die Empfindlichkeit.</translation>
    </message>
    <message>
        <source>Response from a lamp at %1 K, from %2 to %3 nm; saved in %4</source>
        <translation>Empfindlichkeit aus einer Lampe mit %1 K, von %2 bis %3 nm; gespeichert in %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Reference: %1. Dark: %2. Samples: %3.</source>
        <translation>Referenz: %1. Dunkelbild: %2. Proben: %3.</translation>
    </message>
    <message>
        <source>A = %1 c + %2, R² = %3 (%4 samples)</source>
        <translation>A = %1 c + %2, R² = %3 (%4 Proben)</translation>
    </message>
    <message>
        <source>The line needs two samples of different concentrations with an absorbance.</source>
        <translation>Die Gerade braucht zwei Proben verschiedener Konzentration mit einer Extinktion.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>No colour: the measurement needs a wavelength scale over at least 200 nm of 380-780 nm.</source>
        <translation>Keine Farbe: die Messung braucht eine Wellenlängenskala über mindestens 200 nm von 380-780 nm.</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>Correlated colour temperature %1 K, Duv %2</source>
        <translation>Ähnlichste Farbtemperatur %1 K, Duv %2</translation>
    </message>
    <message>
        <source>No colour temperature: the colour is too far from white light (|Duv| above 0.05).</source>
        <translation>Keine Farbtemperatur: die Farbe ist zu weit von weißem Licht entfernt (|Duv| über 0,05).</translation>
    </message>
    <message>
        <source>From the corrected intensities.</source>
        <translation>Aus den korrigierten Intensitäten.</translation>
    </message>
    <message>
        <source>From the intensities as measured.</source>
        <translation>Aus den gemessenen Intensitäten.</translation>
    </message>
    <message>
        <source>%1: oxygen of the Earth&apos;s air (O2)</source>
        <translation>%1: Sauerstoff der Erdluft (O2)</translation>
    </message>
    <message>
        <source>%1: CH band of the Sun</source>
        <translation>%1: CH-Bande der Sonne</translation>
    </message>
    <message>
        <source>The catalogue could not be read: the dark lines are not named.</source>
        <translation>Der Katalog konnte nicht gelesen werden: die dunklen Linien sind nicht benannt.</translation>
    </message>
</context>
<context>
    <name>shell::LinesModel</name>
    <message>
        <source>air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>vacuum</source>
        <translation>Vakuum</translation>
    </message>
    <message>
        <source>Stage</source>
        <extracomment>%1: the unit, nm or Å.</extracomment>
        <translation>Ionisationsstufe</translation>
    </message>
    <message>
        <source>Wavelength (%1)</source>
        <translation>Wellenlänge (%1)</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
</context>
<context>
    <name>shell::LinesWindow</name>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <source>Lines in view (%1)</source>
        <extracomment>%1: the number of lines in the table.</extracomment>
        <translation>Linien im Ausschnitt (%1)</translation>
    </message>
    <message>
        <source>Lamp colour:</source>
        <extracomment>After the lamp colour when more than one stage is ticked.</extracomment>
        <translation>Lampenfarbe:</translation>
    </message>
    <message>
        <source>none (no visible line)</source>
        <translation>keine (keine sichtbare Linie)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>No lines of %1 of the ticked types in this view.</source>
        <extracomment>In the table&apos;s place when it has no row; %1 is the element&apos;s symbol and name.</extracomment>
        <translation>Keine Linien von %1 der angekreuzten Arten in diesem Ausschnitt.</translation>
    </message>
    <message>
        <source>The band shows the white-light rainbow, which has no lines: click &apos;Start&apos; to see the element&apos;s spectrum.</source>
        <translation>Das Band zeigt den Regenbogen des weißen Lichts, der keine Linien hat: Klicke auf &apos;Start&apos;, um das Spektrum des Elements zu sehen.</translation>
    </message>
    <message>
        <source>(mixes the intensity scales of different NIST spectra; stage I alone is the usual)</source>
        <translation>(mischt die Intensitätsskalen verschiedener NIST-Spektren; üblich ist Stufe I allein)</translation>
    </message>
    <message>
        <source>Lines in view</source>
        <translation>Linien im Ausschnitt</translation>
    </message>
</context>
<context>
    <name>shell::LiveWindow</name>
    <message>
        <source>The camera was unplugged.</source>
        <translation>Die Kamera wurde getrennt.</translation>
    </message>
    <message>
        <source>%1 x %2, %3 frames/s</source>
        <translation>%1 x %2, %3 Bilder/s</translation>
    </message>
    <message>
        <source>The camera stopped: %1</source>
        <translation>Die Kamera hat angehalten: %1</translation>
    </message>
    <message>
        <source>Open video</source>
        <extracomment>The patterns in brackets stay as they are.</extracomment>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi);;All files (*)</source>
        <translation>Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This camera cannot lock its exposure: it brightens dim lines and dims bright ones as it pleases, so heights measured with it are not to be trusted.</source>
        <translation>Diese Kamera kann ihre Belichtung nicht sperren: Sie hellt schwache Linien auf und dunkelt helle ab, wie sie will; mit ihr gemessenen Höhen ist nicht zu trauen.</translation>
    </message>
    <message>
        <source>Clipped in the band: red %1, green %2, blue %3</source>
        <translation>Übersteuert im Band: Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>too bright: lower the exposure</source>
        <translation>zu hell: Belichtung verringern</translation>
    </message>
    <message>
        <source>Calibrate to see which elements the lamp holds.</source>
        <translation>Kalibrieren, um zu sehen, welche Elemente die Lampe enthält.</translation>
    </message>
    <message>
        <source>The lamp holds: %1</source>
        <translation>Die Lampe enthält: %1</translation>
    </message>
    <message>
        <source>Frames a second: %1 used, %2 dropped</source>
        <translation>Bilder pro Sekunde: %1 verwendet, %2 verworfen</translation>
    </message>
    <message>
        <source>There is no spectrum to calibrate yet: start a camera or a video first.</source>
        <translation>Noch kein Spektrum zum Kalibrieren: zuerst eine Kamera oder ein Video starten.</translation>
    </message>
    <message>
        <source>Unknown element: %1</source>
        <translation>Unbekanntes Element: %1</translation>
    </message>
    <message>
        <source>There is no spectrum to keep yet: start a camera or a video first.</source>
        <translation>Noch kein Spektrum zum Behalten: zuerst eine Kamera oder ein Video starten.</translation>
    </message>
    <message>
        <source>Calibrated: %1 nm at the first pixel, %2 nm a pixel</source>
        <translation>Kalibriert: %1 nm beim ersten Pixel, %2 nm pro Pixel</translation>
    </message>
    <message>
        <source>Not calibrated: the graph runs over pixels.</source>
        <translation>Nicht kalibriert: Der Graph läuft über Pixel.</translation>
    </message>
    <message>
        <source>The last averaged spectrum is kept.</source>
        <translation>Das zuletzt gemittelte Spektrum bleibt erhalten.</translation>
    </message>
    <message>
        <source>Live spectroscope</source>
        <translation>Live-Spektroskop</translation>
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
        <translation>Keine Kamera gefunden. Filmen Sie die Lampe mit dem Handy durch das Gitter und öffnen Sie das Video.</translation>
    </message>
    <message>
        <source>Open &amp;video...</source>
        <translation>Video ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>A&amp;bspielen</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>&amp;Average over frames:</source>
        <translation>M&amp;itteln über Bilder:</translation>
    </message>
    <message>
        <source>Peak &amp;hold</source>
        <translation>Spitzen &amp;halten</translation>
    </message>
    <message>
        <source>Freeze (Space)</source>
        <translation>Einfrieren (Leertaste)</translation>
    </message>
    <message>
        <source>Dark (D)</source>
        <translation>Dunkel (D)</translation>
    </message>
    <message>
        <source>Cover the slit, then press: this is subtracted from every frame after</source>
        <translation>Spalt abdecken, dann drücken: Dies wird von jedem folgenden Bild abgezogen</translation>
    </message>
    <message>
        <source>No dark</source>
        <translation>Kein Dunkelbild</translation>
    </message>
    <message>
        <source>&amp;Lock exposure and white balance</source>
        <translation>Belichtung und Weißabgleich sperr&amp;en</translation>
    </message>
    <message>
        <source>Exposure [ms]:</source>
        <translation>Belichtung [ms]:</translation>
    </message>
    <message>
        <source>Gain [ISO]:</source>
        <translation>Verstärkung [ISO]:</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Referenz:</translation>
    </message>
    <message>
        <source>&amp;Calibrate</source>
        <translation>&amp;Kalibrieren</translation>
    </message>
    <message>
        <source>Calibrates the averaged spectrum against the reference&apos;s lines (Ctrl+R)</source>
        <translation>Kalibriert das gemittelte Spektrum an den Linien der Referenz (Strg+R)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>Behal&amp;ten</translation>
    </message>
    <message>
        <source>Makes the averaged spectrum an ordinary measurement, with its frame as the photo (K)</source>
        <translation>Macht das gemittelte Spektrum zu einer gewöhnlichen Messung, mit seinem Bild als Foto (K)</translation>
    </message>
    <message>
        <source>Live spectrum</source>
        <translation>Live-Spektrum</translation>
    </message>
    <message>
        <source>Frame with the band&apos;s edges</source>
        <translation>Bild mit den Rändern des Bandes</translation>
    </message>
    <message>
        <source>There is no camera %1.</source>
        <translation>Es gibt keine Kamera %1.</translation>
    </message>
    <message>
        <source>This camera&apos;s saved calibration does not fit: %1</source>
        <translation>Die gespeicherte Kalibrierung dieser Kamera passt nicht: %1</translation>
    </message>
    <message>
        <source>(this camera&apos;s calibration of %1)</source>
        <translation>(Kalibrierung dieser Kamera vom %1)</translation>
    </message>
    <message>
        <source>Live %1</source>
        <translation>Live %1</translation>
    </message>
    <message>
        <source>This camera&apos;s calibration was not saved: %1</source>
        <translation>Die Kalibrierung dieser Kamera wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>shell::LowerPanel</name>
    <message>
        <source>Line type selection</source>
        <translation>Ionisationsstufen</translation>
    </message>
    <message>
        <source>Element selection</source>
        <translation>Elementauswahl</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Ordnungszahl:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Spectral line description</source>
        <translation>Beschreibung der Spektrallinie</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
</context>
<context>
    <name>shell::MainMenuBar</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Visible spectrum</source>
        <translation>&amp;Sichtbares Spektrum</translation>
    </message>
    <message>
        <source>&amp;Full spectrum</source>
        <translation>&amp;Gesamtes Spektrum</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Iridane...</source>
        <translation>Ü&amp;ber Iridane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>Choose an element, line type(s), and click &apos;Start&apos;</source>
        <translation>Wähle ein Element und die Ionisationsstufen und klicke auf „Start“</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Nächstes Element</translation>
    </message>
    <message>
        <source>Previous element</source>
        <translation>Vorheriges Element</translation>
    </message>
    <message>
        <source>You need to choose at least one of the available spectral line types in order for the program to function properly. Action cancelled.</source>
        <translation>Kreuze mindestens eine Ionisationsstufe an. Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Watching the rainbow in a black-and-white mode is slightly pointless...</source>
        <translation>Einen Regenbogen in Schwarz-Weiß anzuschauen, ist ein bisschen sinnlos...</translation>
    </message>
    <message>
        <source>Watching a rainbow in a black-and-white mode is slightly pointless...</source>
        <translation>Einen Regenbogen in Schwarz-Weiß anzuschauen, ist ein bisschen sinnlos...</translation>
    </message>
    <message>
        <source>Really quit the program?</source>
        <translation>Das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Don&apos;t run away, dear user...</source>
        <translation>Lauf nicht weg, lieber Nutzer...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Rainbow (white-light spectrum)</source>
        <extracomment>The rainbow picture of the lower panel, as a screen reader names it.</extracomment>
        <translation>Regenbogen (Spektrum des weißen Lichts)</translation>
    </message>
    <message>
        <source>Exposure</source>
        <extracomment>The exposure slider, as a screen reader names it.</extracomment>
        <translation>Belichtung</translation>
    </message>
</context>
<context>
    <name>shell::MeasurementWindow</name>
    <message>
        <source>Open measured spectrum...|Opens a spectrum from a text file, or a JPEG or PNG photo (Ctrl+O)</source>
        <translation>Gemessenes Spektrum öffnen...|Öffnet ein Spektrum aus einer Textdatei oder ein JPEG- oder PNG-Foto (Strg+O)</translation>
    </message>
    <message>
        <source>Measured spectrum|The band and the intensity on the main window&apos;s axis; blue sticks: the current element&apos;s lines, red marks: the peaks</source>
        <translation>Gemessenes Spektrum|Band und Intensität auf der Achse des Hauptfensters; blaue Striche: Linien des aktuellen Elements, rote Zeichen: die Peaks</translation>
    </message>
    <message>
        <source>Band edges|The photo&apos;s rows averaged into the spectrum; drag an edge on the thumbnail</source>
        <translation>Bandränder|Die Zeilen des Fotos, die zum Spektrum gemittelt werden; zieh einen Rand im Vorschaubild</translation>
    </message>
    <message>
        <source>Peaks|The peaks above the noise: wavelength, height, full width at half maximum; Ctrl+C copies the selected</source>
        <translation>Peaks|Die Peaks über dem Rauschen: Wellenlänge, Höhe, Halbwertsbreite; Strg+C kopiert die ausgewählten</translation>
    </message>
    <message>
        <source>Copy|Copies the selected peaks (Ctrl+C)</source>
        <translation>Kopieren|Kopiert die ausgewählten Peaks (Strg+C)</translation>
    </message>
    <message>
        <source>Save peaks as CSV...|Writes the peaks to a CSV file</source>
        <translation>Als CSV speichern...|Schreibt die Peaks in eine CSV-Datei</translation>
    </message>
    <message>
        <source>Calibrate automatically|Finds the scale that puts the most peaks on the reference&apos;s lines (Ctrl+R)</source>
        <translation>Automatisch kalibrieren|Sucht die Skala, die die meisten Peaks auf die Linien der Referenz legt (Strg+R)</translation>
    </message>
    <message>
        <source>Add point|Adds a calibration point: the peak&apos;s pixel and its wavelength</source>
        <translation>Punkt hinzufügen|Fügt einen Kalibrierpunkt hinzu: das Pixel des Peaks und seine Wellenlänge</translation>
    </message>
    <message>
        <source>Remove point|Removes the selected calibration point</source>
        <translation>Punkt entfernen|Entfernt den ausgewählten Kalibrierpunkt</translation>
    </message>
    <message>
        <source>Points|The points of the calibration by hand, each with its residual in nm</source>
        <translation>Punkte|Die Punkte der Kalibrierung von Hand, jeder mit seiner Abweichung in nm</translation>
    </message>
    <message>
        <source>Pixel axis|Shows the spectrum over its pixels, to click peaks for a calibration by hand</source>
        <translation>Achse in Pixeln|Zeigt das Spektrum über seinen Pixeln, um Peaks für eine Kalibrierung von Hand anzuklicken</translation>
    </message>
    <message>
        <source>Which elements?|Ranks the elements by how well their lines explain the peaks (Ctrl+I)</source>
        <translation>Welche Elemente?|Ordnet die Elemente danach, wie gut ihre Linien die Peaks erklären (Strg+I)</translation>
    </message>
    <message>
        <source>Candidates|Enter or double-click: this element and its stages in the main window</source>
        <translation>Kandidaten|Eingabe oder Doppelklick: dieses Element und seine Stufen im Hauptfenster</translation>
    </message>
    <message>
        <source>Choose|Sets this element and its stages in the main window</source>
        <translation>Wählen|Stellt dieses Element und seine Stufen im Hauptfenster ein</translation>
    </message>
    <message>
        <source>Measured spectrum</source>
        <translation>Gemessenes Spektrum</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Peaks</source>
        <translation>Peaks</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Wavelength [nm]</source>
        <translation>Wellenlänge [nm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>FWHM [nm]</source>
        <translation>Halbwertsbreite [nm]</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Residual [nm]</source>
        <translation>Abweichung [nm]</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Stages</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Übereinstimmung</translation>
    </message>
    <message>
        <source>Explained peaks</source>
        <translation>Erklärte Peaks</translation>
    </message>
    <message>
        <source>In mixture</source>
        <translation>In der Mischung</translation>
    </message>
    <message>
        <source>No spectrum: open a file (Ctrl+O) or drop one on a window</source>
        <translation>Kein Spektrum: Datei öffnen (Strg+O) oder auf ein Fenster ziehen</translation>
    </message>
    <message>
        <source>Photo of %1 x %2: %3</source>
        <translation>Foto %1 x %2: %3</translation>
    </message>
    <message>
        <source>Text spectrum of %1 samples: %2</source>
        <translation>Textspektrum mit %1 Messwerten: %2</translation>
    </message>
    <message>
        <source>The file gives wavelengths in nm: no calibration needed</source>
        <translation>Die Datei gibt Wellenlängen in nm an: keine Kalibrierung nötig</translation>
    </message>
    <message>
        <source>Calibrated automatically: %1 lines matched, RMS %2 nm</source>
        <translation>Automatisch kalibriert: %1 Linien zugeordnet, mittlere Abweichung (RMS) %2 nm</translation>
    </message>
    <message>
        <source>Calibrated by hand: %1 points, RMS %2 nm</source>
        <translation>Von Hand kalibriert: %1 Punkte, mittlere Abweichung (RMS) %2 nm</translation>
    </message>
    <message>
        <source>Calibration given</source>
        <translation>Kalibrierung vorgegeben</translation>
    </message>
    <message>
        <source>Not calibrated: the axis is in pixels</source>
        <translation>Nicht kalibriert: die Achse ist in Pixeln</translation>
    </message>
    <message>
        <source>pixel %1</source>
        <translation>Pixel %1</translation>
    </message>
    <message>
        <source>click a peak on the graph</source>
        <translation>klick einen Peak im Graphen an</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Mixture: %1</source>
        <translation>Mischung: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Explained lines [nm]: %1</source>
        <translation>Erklärte Linien [nm]: %1</translation>
    </message>
    <message>
        <source>Missing strong lines [nm]: %1</source>
        <translation>Fehlende starke Linien [nm]: %1</translation>
    </message>
    <message>
        <source>Give a wavelength in nm</source>
        <translation>Gib eine Wellenlänge in nm an</translation>
    </message>
    <message>
        <source>Unknown reference element: %1</source>
        <translation>Unbekanntes Referenzelement: %1</translation>
    </message>
    <message>
        <source>Calibrate the spectrum first</source>
        <translation>Kalibriere zuerst das Spektrum</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Point:|Click a peak on the graph, or walk the peaks with Left and Right and pick one with Enter; then type or pick its wavelength in nm</source>
        <translation>Punkt:|Klick einen Peak im Graphen an oder geh mit Links und Rechts die Peaks durch und wähle einen mit Enter; dann gib seine Wellenlänge in nm ein oder wähle sie</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading %1 cancelled</source>
        <translation>Lesen von %1 abgebrochen</translation>
    </message>
    <message>
        <source>No peak there: click on a peak (a red mark) or walk to one with Left and Right</source>
        <translation>Hier ist kein Peak: Klick einen Peak an (eine rote Marke) oder geh mit Links und Rechts zu einem</translation>
    </message>
    <message>
        <source>Reference:|The reference&apos;s elements, symbols separated by commas, or fluorescent (mercury and a tri-phosphor lamp&apos;s phosphors)</source>
        <translation>Referenz:|Die Elemente der Referenz, Symbole durch Kommas getrennt, oder fluorescent (Quecksilber und die Leuchtstoffe einer Dreibandenlampe)</translation>
    </message>
    <message>
        <source>Save as CSV...|Writes the calibrated spectrum (wavelength_nm,intensity,extrapolated) (Ctrl+S)</source>
        <translation>Spektrum als CSV speichern...|Schreibt das kalibrierte Spektrum (wavelength_nm,intensity,extrapolated) (Strg+S)</translation>
    </message>
    <message>
        <source>Spectra (%1);;All files (*)</source>
        <extracomment>%1 is the list of file-name patterns, as it is.</extracomment>
        <translation>Spektren (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Saved:|The calibrations saved before: pick one made with the same spectroscope and apply it, or type a name and save the calibration in force</source>
        <translation>Gespeichert:|Die früher gespeicherten Kalibrierungen: wähle eine, die mit demselben Spektroskop gemacht wurde, und wende sie an, oder tippe einen Namen und speichere die geltende Kalibrierung</translation>
    </message>
    <message>
        <source>Apply|Applies the saved calibration picked to this photo (of the same size, its band in the same rows)</source>
        <translation>Anwenden|Wendet die gewählte gespeicherte Kalibrierung auf dieses Foto an (derselben Größe, sein Band in denselben Zeilen)</translation>
    </message>
    <message>
        <source>Save|Saves the calibration in force under the name typed, for the next photo from this spectroscope</source>
        <translation>Speichern|Speichert die geltende Kalibrierung unter dem getippten Namen, für das nächste Foto aus diesem Spektroskop</translation>
    </message>
    <message>
        <source>Not a calibration: %1</source>
        <translation>Keine Kalibrierung: %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Lines of a fluorescent lamp&apos;s phosphors (Eu, Tb) [nm]: %1</source>
        <translation>Linien der Leuchtstoffe einer Leuchtstofflampe (Eu, Tb) [nm]: %1</translation>
    </message>
    <message>
        <source>Pick the peak of %1 nm first: click it on the graph, or walk to it with Left and Right and press Enter</source>
        <translation>Wähle zuerst den Peak von %1 nm: Klick ihn im Graphen an oder geh mit Links und Rechts zu ihm und drück Enter</translation>
    </message>
    <message>
        <source>No saved calibration is named %1</source>
        <translation>Keine gespeicherte Kalibrierung heißt %1</translation>
    </message>
</context>
<context>
    <name>shell::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The page of the ruler&apos;s settings.</extracomment>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Scale type</source>
        <translation>Skalentyp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Show clock in lower right hand corner</source>
        <translation>Uhr in der rechten unteren Ecke zeigen</translation>
    </message>
    <message>
        <source>Absorption spectrum</source>
        <translation>Absorptionsspektrum</translation>
    </message>
    <message>
        <source>Scale units</source>
        <translation>Skaleneinheiten</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>Ångström</translation>
    </message>
    <message>
        <source>Logarithmic scale</source>
        <translation>Logarithmische Skala</translation>
    </message>
    <message>
        <source>Logarithm type</source>
        <translation>Logarithmusart</translation>
    </message>
    <message>
        <source>common (log10)</source>
        <translation>dekadisch (log10)</translation>
    </message>
    <message>
        <source>natural (ln)</source>
        <translation>natürlich (ln)</translation>
    </message>
    <message>
        <source>Program language selection</source>
        <translation>Sprache des Programms</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Darker colours at the edges of visibility</source>
        <translation>Dunklere Farben am Rand des Sichtbaren</translation>
    </message>
    <message>
        <source>nanometres</source>
        <translation>Nanometer</translation>
    </message>
    <message>
        <source>Scale colour:</source>
        <translation>Skalenfarbe:</translation>
    </message>
    <message>
        <source>Scale colour</source>
        <translation>Skalenfarbe</translation>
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
        <translation>Programm wird geladen...</translation>
    </message>
    <message>
        <source>Scanning data file...</source>
        <translation>Datendatei wird eingelesen...</translation>
    </message>
    <message>
        <source>Your computer is working in 256 or 16 colour mode. For proper functioning Iridane needs TrueColor or at least 15 bit Hi-Color mode (32,768 colours). Run the program anyway? (Definitely not recommended! Try changing the colour setting of your display instead.) </source>
        <translation>Dein Computer arbeitet im Modus mit 256 oder 16 Farben. Damit Iridane richtig funktioniert, braucht es TrueColor oder mindestens 15-Bit-HiColor (32 768 Farben). Das Programm trotzdem starten? (Auf keinen Fall empfohlen! Ändere lieber die Farbeinstellung des Bildschirms.)</translation>
    </message>
</context>
<context>
    <name>shell::ToolBar</name>
    <message>
        <source>Exposure control available once the spectrum is drawn</source>
        <translation>Belichtung: verfügbar, sobald das Spektrum gezeichnet ist</translation>
    </message>
</context>
</TS>

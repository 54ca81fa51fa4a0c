/*
 * Looks up the tree's own texts in a fixed table, indexed by message row and language column, and
 * fills their numbered placeholders. SettingsMessage checks the row first, giving an empty string
 * for one outside the table, and sends an unknown language to German. The overload with arguments
 * passes that text through FillPlaceholders. SettingsLanguageName reads row smLanguageName, where
 * each language names itself. The table holds UTF-8 literals that are converted to QString on
 * every call.
 */
#include "settings/settingstranslation.h"

namespace {

// One row per message, one column per language (German, English, French, Spanish).
// Placeholders are numbered in the order the message takes its arguments.
const char *const MessageTable[smMessageCount][SettingsLanguageCount] = {
    {"Deutsch", "English", "Français", "Enspañol"},
    {"Speichern", "Save", "Enregistrer", "Guardar"},
    {"Schließen", "Close", "Fermer", "Cerrar"},
    {"Einstellungen", "Settings", "Paramètres", "Configuración"},
    {"Einstellungen gespeichert", "Settings saved", "Parmètres enregistré", "Guardare la configuración"},
    {"Doppelter Identifier \"%1\" im Knoten %2", "Duplicate identifier \"%1\" in node %2", "Je ne parle pas français",
     "No halbo español"},
    {"Knoten %1 enthält keinen Unterknoten \"%2\"", "Node %1 does not contain a subnode \"%2\"",
     "Je ne parle pas français", "No halbo español"},
    {"Aufgrund von fehlerhaften Eingaben konnten nicht alle Einstellungen gepeichert werden.\r\n\r\nWirklich "
     "schließen?",
     "Due to erroneous input, not all settings could be saved.\r\n\r\nDo you really want to close?",
     "Je ne parle pas français", "No halbo español"},
    {"Kann keinen Wert vom Typ %1 zurückgeben", "Cannot return a value of type %1", "Je ne parle pas français",
     "No halbo español"},
    {"Kann keinen Wert vom Typ %1 setzen", "Cannot set value of type %1", "Je ne parle pas français",
     "No halbo español"},
    {"Ungültiger Zugriff auf Position %1,%2", "Illegal acces to position %1,%2", "Je ne parle pas français",
     "No halbo español"},
    {"Auf %1 kann nicht zugegriffen werden", "Cannot access %1", "Je ne parle pas français", "No halbo español"},
    {"Text muss kürzer als %1 Zeichen sein.", "Text has to be shorter than %1 characters", "Je ne parle pas français",
     "No halbo español"},
    {"Wert muss kleiner als %1 sein.", "Value has to be smaller than %1", "Je ne parle pas français",
     "No halbo español"},
    {"Wert muss größer als %1 sein.", "Value has to be greater than %1", "Je ne parle pas français",
     "No halbo español"},
    {"Kein gültiger Integer-Wert", "Invalid integer value", "Je ne parle pas français", "No halbo español"},
    {"Wert muss kleiner als %1 sein.", "Value has to be smaller than %1", "Je ne parle pas français",
     "No halbo español"},
    {"Wert muss größer als %1 sein.", "Value has to be greater than %1", "Je ne parle pas français",
     "No halbo español"},
    {"Kein gültiger Float-Wert", "Invalid float value", "Je ne parle pas français", "No halbo español"},
    {"%1-Wert ist kein gültiger Integer", "%1 value is not a valid integer", "Je ne parle pas français",
     "No halbo español"},
    {"Zu viele Paramter", "Too many parameters", "Je ne parle pas français", "No halbo español"},
    {"Pfad is zu lang", "Path is too long", "Je ne parle pas français", "No halbo español"},
    {"Koordinaten dürfen nur entweder im Pfad ODER als Parameter übergeben werden",
     "Coordinates may only be given in the path OR as parameters", "Je ne parle pas français", "No halbo español"},
    {"Zugriff außerhalb des gültigen Bereichs", "Access out of range", "Je ne parle pas français", "No halbo español"},
    {"Zugriff nur mit y < 0 möglich", "Access only possible with y < 0", "Je ne parle pas français",
     "No halbo español"},
    {"Kein %1 mit x = %2 vorhanden", "No %1 present for x = %2", "Je ne parle pas français", "No halbo español"},
    {"Auf %1 kann nicht als %2 zugegriffen werden", "Cannot access %1 as %2", "Je ne parle pas français",
     "No halbo español"},
    {"Baud-Rate", "Baud rate", "Baud rate", "Baud rate"},
    {"Timeout", "Timeout", "Timeout", "Timeout"},
    {"Abfrageintervall", "Read interval", "Intervalle d'interrogation", "Intervalo de la interrogación"},
    {"Kommunikation aufzeichen", "Log communication", "Enregistrer communication", "Registrar la comunicación"},
    {"%1 ist kein gültiger Integer-Wert", "%1 is not a valid integer value", "Je ne parle pas français",
     "No halbo español"},
    {"%1 ist keine gültige Auswahl", "%1 is not a valid selection", "Je ne parle pas français", "No halbo español"},
    {"Datei existiert nicht", "File does not exist", "Je ne parle pas français", "No halbo español"},
    {"Verzeichnis existiert nicht", "Directory does not exist", "Je ne parle pas français", "No halbo español"},
};

} // namespace

QString SettingsMessage(TSettingsMsg msg, int lang)
{
    // Any row outside the enum is rejected, smMessageCount included, so the table is never indexed
    // past its end.
    if (msg < 0 || msg >= smMessageCount)
        return QString();
    // A bad language is not an error: both 7 and -1 fall back to column slDE (0).
    if (lang < 0 || lang >= SettingsLanguageCount)
        lang = slDE;
    // The literals are decoded as UTF-8, so letters such as ß and ç come through as single
    // characters.
    return QString::fromUtf8(MessageTable[msg][lang]);
}

QString SettingsMessage(TSettingsMsg msg, int lang, std::initializer_list<QString> args)
{
    // The list becomes a QStringList, so the first argument fills %1 and the second fills %2. For
    // example, smDuplicateId in English with {"X", "Root"} gives: Duplicate identifier "X" in node
    // Root.
    return FillPlaceholders(SettingsMessage(msg, lang), QStringList(args));
}

QString FillPlaceholders(const QString &pattern, const QStringList &args)
{
    // One pass, so an argument that itself contains "%2" is never expanded again.
    QString out;
    // The extra room is only a guess at how much the arguments lengthen the text; it is not a
    // limit.
    out.reserve(pattern.size() + 32);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A '%' as the last character has no digit after it and is copied as it is.
        if (c == u'%' && i + 1 < pattern.size()) {
            const QChar d = pattern.at(i + 1);
            // Only one digit is read, so "%10" is %1 followed by a literal 0, and "%0" is never a
            // placeholder.
            if (d >= u'1' && d <= u'9') {
                // This maps '1' to index 0, so "%3" selects args.at(2).
                const int n = d.unicode() - u'1';
                // With too few arguments the code falls through and copies the '%' alone; the next
                // pass copies the digit. So "%2" with one argument stays "%2".
                if (n < args.size()) {
                    out += args.at(n);
                    // The digit is skipped as well, because both characters were replaced.
                    ++i;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

QString SettingsLanguageName(int lang)
{
    // The language is checked here rather than left to SettingsMessage, so an unknown language
    // gives an empty name instead of "Deutsch".
    if (lang < 0 || lang >= SettingsLanguageCount)
        return QString();
    return SettingsMessage(smLanguageName, lang);
}

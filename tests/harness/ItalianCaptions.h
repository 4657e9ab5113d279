#pragma once
// Finds Italian words among the texts a window shows: its title, labels, buttons, frames, tabs,
// menu entries, list items, grid headers and cells. Used with the English language table loaded,
// where every caption must read English (the Italian texts live in the table's Italian column).
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

// Words that are Italian and not English (case ignored, whole words), and Italian accented
// vowels. Words spelt alike in both languages ("curve", "file", "data") are not listed.
inline const QRegularExpression& ItalianWordPattern()
{
    static const QRegularExpression re(
        QStringLiteral(
            R"(\b(profilo|profili|calcola|calcolo|calcolare|elabora|elaborare|rimuovi|stampa|stampare|tastatore|tastatori|)"
            R"(chiudi|annulla|scartare|esterno|esterna|interno|interna|diritto|sinistra|sinistro|destra|destro|)"
            R"(larghezza|posizione|valutazione|valuta|elica|divisione|rapporto|misurato|misurata|misurati|misura|)"
            R"(misure|misurazione|nominale|nominali|preparazione|riordina|mostra|tolleranza|tolleranze|parametri|)"
            R"(parametro|numero|denti|dente|angolo|fianco|fianchi|dati|particolare|salva|salvare|apri|aprire|carica|)"
            R"(caricare|filtro|lunghezza|lungh|altezza|sezione|sezioni|risultati|risultato|cancella|conferma|)"
            R"(seleziona|selezionare|attenzione|nessun|nessuna|valore|valori|spessore|modulo|giri|passo|raggio|)"
            R"(diametro|scostamento|scostamenti|errore|errori|punti|punto|inizio|opzioni|generale|esegui|presi|cambia|)"
            R"(configurazione|superiore|inferiore|principi|geometria|foglia|massimo|minimo|uguali|modello|della|)"
            R"(delle|dello|degli|senso|totale|fascia|ingranaggio|ingranaggi|ruota|quota|quote|asse|assi|piano|)"
            R"(centro|cerchio|retta|tutti|tutto|nuovo|nuova|elimina|aggiungi|modifica|esci|aiuto|finestra|vista|)"
            R"(viste|colore|sfondo|testo|titolo|pagina|immagine|ascisse|ordinate|ampiezza|amplificazione|scala|)"
            R"(griglia|campionamento|bordo|uscita|entrata|lato|concavo|convesso|corda|torsione|spostamento|)"
            R"(rotazione|traslazione|allineamento|macchina|programma|sonda|scansione|velocit\S*|passi|sopra|sotto|)"
            R"(primo|secondo|ultimo|scegli|scegliere|elenco|disegno|grafico|grafici|attendere|prego|impostazioni|)"
            R"(tipo|sono|alla|alle|sul|sulla|nella|nel|dal|dalla|nome|curva|compensazione|attacare|attaccare|)"
            R"(direz|richiama|ordine|scarto|esistenti)\b|[àèìòù])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// "where: text" for every shown text of `root` and its children that holds an Italian word.
inline QStringList ItalianCaptionsIn(const QWidget* root)
{
    QStringList found;
    const QRegularExpression& re = ItalianWordPattern();
    auto check = [&](const QString& where, const QString& text) {
        QString plain = text;
        plain.remove(QLatin1Char('&'));
        if (re.match(plain).hasMatch())
            found << where + QStringLiteral(": ") + plain;
    };
    auto nameOf = [](const QObject* o) {
        return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
    };
    QList<const QWidget*> widgets{root};
    for (QWidget* w : root->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        const QString where = nameOf(w);
        if (w->isWindow())
            check(where + QStringLiteral(" title"), w->windowTitle());
        if (!w->toolTip().isEmpty())
            check(where + QStringLiteral(" tip"), w->toolTip());
        if (auto l = qobject_cast<const QLabel*>(w))
            check(where, l->text());
        else if (auto b = qobject_cast<const QAbstractButton*>(w))
            check(where, b->text());
        else if (auto g = qobject_cast<const QGroupBox*>(w))
            check(where, g->title());
        else if (auto t = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                check(where + QStringLiteral(" tab"), t->tabText(i));
        } else if (auto c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                check(where + QStringLiteral(" item"), c->itemText(i));
        } else if (auto lw = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < lw->count(); ++i)
                check(where + QStringLiteral(" item"), lw->item(i)->text());
        } else if (auto tw = qobject_cast<const QTableWidget*>(w)) {
            for (int i = 0; i < tw->columnCount(); ++i)
                if (tw->horizontalHeaderItem(i))
                    check(where + QStringLiteral(" header"), tw->horizontalHeaderItem(i)->text());
            for (int i = 0; i < tw->rowCount(); ++i)
                if (tw->verticalHeaderItem(i))
                    check(where + QStringLiteral(" row header"), tw->verticalHeaderItem(i)->text());
            // Fixed row captions live in the cells (a grid of names and values).
            for (int i = 0; i < tw->rowCount(); ++i)
                for (int j = 0; j < tw->columnCount(); ++j)
                    if (tw->item(i, j))
                        check(where + QStringLiteral(" cell"), tw->item(i, j)->text());
        } else if (auto tr = qobject_cast<const QTreeWidget*>(w)) {
            if (const QTreeWidgetItem* h = tr->headerItem())
                for (int i = 0; i < h->columnCount(); ++i)
                    check(where + QStringLiteral(" header"), h->text(i));
        } else if (auto m = qobject_cast<const QMenu*>(w)) {
            check(where + QStringLiteral(" menu"), m->title());
        }
        for (const QAction* a : w->actions())
            if (!a->isSeparator())
                check(where + QStringLiteral(" action"), a->text());
    }
    found.removeDuplicates();
    return found;
}

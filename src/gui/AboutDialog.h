#pragma once

#include <QDialog>

class UrlOpener;

// Names the program and its version and links to the maker's site; shown modally, fresh each time.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(UrlOpener& urls, QWidget* parent);
};

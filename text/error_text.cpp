/*
 * Turns an error number into a sentence for the user, in the language chosen for the process. Each
 * language has a constant table of numbers and texts; ErrorText reads the shared setting, gets the
 * matching table from TableOf and searches it from the top. A number the table lacks goes to the C
 * library instead. SetErrorLanguage changes nothing but the setting, so strings already returned
 * keep the language they were made in.
 */
#include "error_text.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>

namespace tessaly {
namespace {

// The text views a string literal, which lives as long as the program, so a row owns nothing and
// the tables can be built at compile time.
struct ErrorEntry {
    int error;
    std::string_view text;
};

// The language tables hold the same thirteen codes, among them kCopyDiffers, which is no errno and
// so has no C library text of its own. A code added to one table alone would be worded by strerror
// in the other languages. EACCES and EPERM share one sentence, so the user sees the same refusal
// for either.
constexpr ErrorEntry kJapanese[] = {
    {ENOSPC, "ディスクの空き容量が足りません"},
    {EACCES, "アクセスが拒否されました"},
    {EPERM, "アクセスが拒否されました"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ENOENT, "ファイルまたはフォルダが見つかりません"},
    {EEXIST, "同じ名前のファイルまたはフォルダが既にあります"},
    {ENOTDIR, "フォルダではありません"},
    {EBUSY, "ファイルまたはフォルダが使用中です"},
    {EIO, "ディスクの読み書きでエラーが発生しました"},
    {EMLINK, "リンクの数が多すぎます"},
    {EDQUOT, "ディスク使用量の制限を超えています"},
    {kCopyDiffers, "コピーを読み返した内容が元ファイルと違います"},
};

constexpr ErrorEntry kEnglish[] = {
    {ENOSPC, "There is not enough free space on the disk"},
    {EACCES, "Access was denied"},
    {EPERM, "Access was denied"},
    {EROFS, "The file system is read-only"},
    {ENAMETOOLONG, "The file name is too long"},
    {ENOENT, "The file or folder was not found"},
    {EEXIST, "A file or folder with the same name already exists"},
    {ENOTDIR, "Not a folder"},
    {EBUSY, "The file or folder is in use"},
    {EIO, "An error occurred while reading or writing the disk"},
    {EMLINK, "There are too many links"},
    {EDQUOT, "The disk quota has been exceeded"},
    {kCopyDiffers, "The copy read back differs from the original file"},
};

constexpr ErrorEntry kGerman[] = {
    {ENOSPC, "Auf dem Datenträger ist nicht genug Speicherplatz frei"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Zugriff verweigert"},
    {EROFS, "Das Dateisystem ist schreibgeschützt"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ENOENT, "Die Datei oder der Ordner wurde nicht gefunden"},
    {EEXIST, "Eine Datei oder ein Ordner mit diesem Namen ist bereits vorhanden"},
    {ENOTDIR, "Kein Ordner"},
    {EBUSY, "Die Datei oder der Ordner wird gerade verwendet"},
    {EIO, "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten"},
    {EMLINK, "Zu viele Verknüpfungen"},
    {EDQUOT, "Das Speicherkontingent des Datenträgers ist überschritten"},
    {kCopyDiffers, "Die zurückgelesene Kopie weicht von der Originaldatei ab"},
};

constexpr ErrorEntry kFrench[] = {
    {ENOSPC, "L’espace disque disponible est insuffisant"},
    {EACCES, "Accès refusé"},
    {EPERM, "Accès refusé"},
    {EROFS, "Le système de fichiers est en lecture seule"},
    {ENAMETOOLONG, "Le nom de fichier est trop long"},
    {ENOENT, "Fichier ou dossier introuvable"},
    {EEXIST, "Un fichier ou un dossier portant ce nom existe déjà"},
    {ENOTDIR, "Ce n’est pas un dossier"},
    {EBUSY, "Le fichier ou le dossier est en cours d’utilisation"},
    {EIO, "Une erreur s’est produite lors de la lecture ou de l’écriture du disque"},
    {EMLINK, "Trop de liens"},
    {EDQUOT, "Le quota du disque est dépassé"},
    {kCopyDiffers, "La copie relue diffère du fichier d’origine"},
};

constexpr ErrorEntry kSpanish[] = {
    {ENOSPC, "No hay suficiente espacio libre en el disco"},
    {EACCES, "Acceso denegado"},
    {EPERM, "Acceso denegado"},
    {EROFS, "El sistema de archivos es de solo lectura"},
    {ENAMETOOLONG, "El nombre del archivo es demasiado largo"},
    {ENOENT, "No se encontró el archivo o la carpeta"},
    {EEXIST, "Ya existe un archivo o una carpeta con el mismo nombre"},
    {ENOTDIR, "No es una carpeta"},
    {EBUSY, "El archivo o la carpeta está en uso"},
    {EIO, "Se produjo un error al leer o escribir en el disco"},
    {EMLINK, "Hay demasiados enlaces"},
    {EDQUOT, "Se superó la cuota de disco"},
    {kCopyDiffers, "La copia releída no coincide con el archivo original"},
};

constexpr ErrorEntry kItalian[] = {
    {ENOSPC, "Spazio libero su disco insufficiente"},
    {EACCES, "Accesso negato"},
    {EPERM, "Accesso negato"},
    {EROFS, "Il file system è di sola lettura"},
    {ENAMETOOLONG, "Il nome del file è troppo lungo"},
    {ENOENT, "File o cartella non trovati"},
    {EEXIST, "Esiste già un file o una cartella con lo stesso nome"},
    {ENOTDIR, "Non è una cartella"},
    {EBUSY, "Il file o la cartella è in uso"},
    {EIO, "Si è verificato un errore durante la lettura o la scrittura del disco"},
    {EMLINK, "Troppi collegamenti"},
    {EDQUOT, "La quota del disco è stata superata"},
    {kCopyDiffers, "La copia riletta è diversa dal file originale"},
};

constexpr ErrorEntry kBrazilianPortuguese[] = {
    {ENOSPC, "Não há espaço livre suficiente no disco"},
    {EACCES, "Acesso negado"},
    {EPERM, "Acesso negado"},
    {EROFS, "O sistema de arquivos é somente leitura"},
    {ENAMETOOLONG, "O nome do arquivo é muito longo"},
    {ENOENT, "Arquivo ou pasta não encontrado"},
    {EEXIST, "Já existe um arquivo ou pasta com o mesmo nome"},
    {ENOTDIR, "Não é uma pasta"},
    {EBUSY, "O arquivo ou a pasta está em uso"},
    {EIO, "Ocorreu um erro ao ler ou gravar no disco"},
    {EMLINK, "Há links demais"},
    {EDQUOT, "A cota de disco foi excedida"},
    {kCopyDiffers, "A cópia relida difere do arquivo original"},
};

constexpr ErrorEntry kSimplifiedChinese[] = {
    {ENOSPC, "磁盘空间不足"},
    {EACCES, "访问被拒绝"},
    {EPERM, "访问被拒绝"},
    {EROFS, "文件系统为只读"},
    {ENAMETOOLONG, "文件名过长"},
    {ENOENT, "找不到文件或文件夹"},
    {EEXIST, "已存在同名的文件或文件夹"},
    {ENOTDIR, "不是文件夹"},
    {EBUSY, "文件或文件夹正在使用中"},
    {EIO, "读写磁盘时出错"},
    {EMLINK, "链接过多"},
    {EDQUOT, "已超出磁盘配额"},
    {kCopyDiffers, "读回的副本与原文件不一致"},
};

// Atomic, so that a change of language in one thread does not race with a lookup in another.
std::atomic<ErrorLanguage> g_language{ErrorLanguage::Japanese};

// The span takes its length from the array, so tables may differ in length, and it stays valid
// after the return because the arrays have static storage.
std::span<const ErrorEntry> TableOf(ErrorLanguage language) {
    switch (language) {
        case ErrorLanguage::English:
            return kEnglish;
        case ErrorLanguage::German:
            return kGerman;
        case ErrorLanguage::French:
            return kFrench;
        case ErrorLanguage::Spanish:
            return kSpanish;
        case ErrorLanguage::Italian:
            return kItalian;
        case ErrorLanguage::BrazilianPortuguese:
            return kBrazilianPortuguese;
        case ErrorLanguage::SimplifiedChinese:
            return kSimplifiedChinese;
        // Japanese shares the return below with any value that has no case, so there is a table
        // for whatever is passed in.
        case ErrorLanguage::Japanese:
            break;
    }
    return kJapanese;
}

}  // namespace

void SetErrorLanguage(ErrorLanguage language) {
    // Relaxed order is enough because the value stands alone: the tables are constants, so no
    // other data has to become visible along with it.
    g_language.store(language, std::memory_order_relaxed);
}

std::string ErrorText(int error) {
    // The language is loaded once per call, so one lookup never mixes two tables even if the
    // setting changes meanwhile. With English set, EROFS passes three rows and matches the fourth.
    for (const ErrorEntry& entry : TableOf(g_language.load(std::memory_order_relaxed))) {
        if (entry.error == error) {
            return std::string(entry.text);
        }
    }
    // Reached for codes without a row, zero included. This text follows the C locale of the
    // process, not g_language, so its language may differ from that of the tables.
    return std::strerror(error);
}

}  // namespace tessaly

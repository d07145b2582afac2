/*
 * Looks up the texts of the permission dialogs in a table compiled into the program. GetKey asks
 * GetKeyRow for the row that starts with the key, checks that it has one text for each language,
 * and then picks the column given by GetCurrentLanguageIndex. The table's columns and
 * LANGUAGE_ORDER are tied by position alone, so a language can only be added or moved in both at
 * once. The table is constant, and the language is read afresh on each lookup.
 */
#include "platform/device/TQSystemStrings.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace TQPlugin {
namespace {

// Each row is one string: the key, then ten texts in the order of LANGUAGE_ORDER, with a bar
// between parts, so no text may contain a bar. Neighbouring literals are joined by the compiler,
// and only the comma between them ends a row. If the comma after the first row were lost, its
// Japanese text would run into the next key: the merged row would split into 21 parts instead of
// 11, and the second key would no longer be found. Only storage and calls have a second text,
// which adds where to change the setting.
constexpr std::string_view s_localizedSystemStrings[] = {
    "permission_title_storage|Storage permission|Accès au stockage"
    "|Speicherberechtigung|Premiso Almacenamiento|Permesso di memorizzazione"
    "|Разрешение на хранение|Permissão de Armazenamento|저장 허가|存储权限|ストレージ許可",

    "permission_text1_storage"
    "|Storage access is needed to finish installing the game. The game cannot start without it."
    "|L’accès au stockage est nécessaire pour terminer l’installation. Sans lui, le jeu ne peut pas démarrer."
    "|Der Speicherzugriff wird zum Abschluss der Installation benötigt. Ohne ihn kann das Spiel nicht starten."
    "|Se necesita acceso al almacenamiento para terminar la instalación. Sin él, el juego no puede iniciarse."
    "|L’accesso alla memoria serve a completare l’installazione. Senza, il gioco non può avviarsi."
    "|Без доступа к памяти нельзя завершить установку и запустить игру."
    "|O acesso ao armazenamento é necessário para concluir a instalação. Sem ele, o jogo não pode iniciar."
    "|설치를 마치려면 저장소 접근 권한이 필요합니다. 권한이 없으면 게임을 시작할 수 "
    "없습니다.|完成安装需要存储权限，否则游戏无法启动。"
    "|インストールの完了にはストレージの許可が必要です。許可がないと起動できません。",

    "permission_text2_storage"
    "|Storage access is needed to finish installing the game. The game cannot start without it."
    " You can change this in Settings/Apps/Zemikon/Permissions."
    "|L’accès au stockage est nécessaire pour terminer l’installation. Sans lui, le jeu ne peut pas démarrer."
    " Voir Paramètres/Applications/Zemikon/Autorisations."
    "|Der Speicherzugriff wird zum Abschluss der Installation benötigt. Ohne ihn kann das Spiel nicht starten."
    " Siehe Einstellungen/Apps/Zemikon/Berechtigungen."
    "|Se necesita acceso al almacenamiento para terminar la instalación. Sin él, el juego no puede iniciarse."
    " Consulta Ajustes/Aplicaciones/Zemikon/Permisos."
    "|L’accesso alla memoria serve a completare l’installazione. Senza, il gioco non può avviarsi."
    " Vedi Impostazioni/App/Zemikon/Autorizzazioni."
    "|Без доступа к памяти нельзя завершить установку и запустить игру."
    " См. Настройки/Приложения/Zemikon/Разрешения."
    "|O acesso ao armazenamento é necessário para concluir a instalação. Sem ele, o jogo não pode iniciar."
    " Consulte Definições/Aplicações/Zemikon/Permissões."
    "|설치를 마치려면 저장소 접근 권한이 필요합니다. 권한이 없으면 게임을 시작할 수 없습니다."
    " 설정/앱/Zemikon/권한에서 변경할 수 있습니다.|完成安装需要存储权限，否则游戏无法启动。可在 设置/应用/Zemikon/权限 "
    "中更改。"
    "|インストールの完了にはストレージの許可が必要です。許可がないと起動できません。設定/アプリ/Zemikon/権限 "
    "で変更できます。",

    "permission_title_calls|Call permission|Accès aux appels|Anrufberechtigung"
    "|Permiso Teléfono|Permesso del telefono|Разрешение на звонки"
    "|Permissão de Chamadas|전화걸기 허가|呼叫权限|通話許可",

    "permission_text1_calls"
    "|Phone permissions are required for security reasons. Certain game features will not work properly if this "
    "permission is denied."
    "|L’accès au téléphone est requis par sécurité. Sans lui, certaines fonctions marcheront mal."
    "|Die Telefonberechtigung dient der Sicherheit. Ohne sie arbeiten manche Funktionen nicht richtig."
    "|El permiso de teléfono se requiere por seguridad. Sin él, algunas funciones fallarán."
    "|Il permesso del telefono serve per la sicurezza. Senza, alcune funzioni non andranno bene."
    "|Доступ к телефону нужен для защиты. Без него часть функций откажет."
    "|A permissão de telefone é exigida por segurança. Sem ela, algumas funções irão falhar."
    "|보안을 위해 전화 권한이 필요합니다. 거부하면 일부 기능이 제대로 작동하지 "
    "않습니다.|出于安全原因需要电话权限。拒绝后部分功能将无法正常使用。"
    "|セキュリティのため電話の許可が必要です。拒否すると一部の機能が動作しません。",

    "permission_text2_calls"
    "|Phone permissions are required for security reasons. Certain game features will not work properly if this "
    "permission is denied."
    " You can change this in Settings/Apps/Zemikon/Permissions."
    "|L’accès au téléphone est requis par sécurité. Sans lui, certaines fonctions marcheront mal."
    " Voir Paramètres/Applications/Zemikon/Autorisations."
    "|Die Telefonberechtigung dient der Sicherheit. Ohne sie arbeiten manche Funktionen nicht richtig."
    " Siehe Einstellungen/Apps/Zemikon/Berechtigungen."
    "|El permiso de teléfono se requiere por seguridad. Sin él, algunas funciones fallarán."
    " Consulta Ajustes/Aplicaciones/Zemikon/Permisos."
    "|Il permesso del telefono serve per la sicurezza. Senza, alcune funzioni non andranno bene."
    " Vedi Impostazioni/App/Zemikon/Autorizzazioni."
    "|Доступ к телефону нужен для защиты. Без него часть функций откажет."
    " См. Настройки/Приложения/Zemikon/Разрешения."
    "|A permissão de telefone é exigida por segurança. Sem ela, algumas funções irão falhar."
    " Consulte Definições/Aplicações/Zemikon/Permissões."
    "|보안을 위해 전화 권한이 필요합니다. 거부하면 일부 기능이 제대로 작동하지 않습니다. 설정/앱/Zemikon/권한에서 "
    "변경할 수 있습니다."
    "|出于安全原因需要电话权限。拒绝后部分功能将无法正常使用。可在 设置/应用/Zemikon/权限 中更改。"
    "|セキュリティのため電話の許可が必要です。拒否すると一部の機能が動作しません。設定/アプリ/Zemikon/権限 "
    "で変更できます。",

    "permission_title_contacts|Contacts permission|Accès aux contacts"
    "|Berechtigung für Kontakte|Permiso Contactos|Permesso dei contatti"
    "|Разрешение на использование контактов|Permissão de Contactos|연락처 허가|联系人权限|連絡許可",

    "permission_text1_contacts"
    "|It is preferable to enable the Contacts permission to fully experience the game with Play Games."
    "|Autorisez l’accès aux contacts pour profiter pleinement du jeu avec Play Jeux."
    "|Erlaube den Zugriff auf Kontakte, um das Spiel mit Play Spiele voll zu erleben."
    "|Activa el permiso de contactos para disfrutar al máximo del juego con Play Juegos."
    "|Attiva il permesso dei contatti per goderti appieno il gioco con Play Giochi."
    "|Разрешите доступ к контактам для всех функций Play Игр."
    "|Ative a permissão de contactos para aproveitar o jogo ao máximo com o Play Jogos."
    "|Play 게임의 모든 기능을 즐기려면 연락처 권한을 허용해 주세요.|建议开启联系人权限，以便通过 Play "
    "游戏获得完整体验。"
    "|Play ゲームを存分に楽しむには連絡先を許可してください。",

    "permission_title_location|Location permission|Accès à la localisation"
    "|Standortberechtigung|Permiso Ubicación|Permesso di localizzazione"
    "|Разрешение на позиционирование|Permissão de Localização|위치 허가|位置权限|位置情報許可",

    "permission_text1_location"
    "|It is preferable to enable the Location permission to increase the chances of finding rewarded video ads."
    "|Autorisez la localisation pour trouver plus souvent des vidéos à récompense."
    "|Erlaube den Standortzugriff, um öfter Belohnungsvideos zu finden."
    "|Activa el permiso de ubicación para encontrar más vídeos con recompensa."
    "|Attiva il permesso di localizzazione per trovare più video con ricompensa."
    "|Разрешите геолокацию, чтобы чаще находить видео с наградой."
    "|Ative a permissão de localização para encontrar mais vídeos com recompensa."
    "|보상형 동영상을 더 자주 보려면 위치 권한을 허용해 주세요.|建议开启位置权限，以便获得更多奖励视频。"
    "|報酬動画を見つけやすくするには位置情報を許可してください。",

    "permission_button_closegame|CLOSE GAME|FERMER LE JEU|SPIEL SCHLIESSEN"
    "|CERRAR JUEGO|ESCI DAL GIOCO|ЗАКРЫТЬ ИГРУ|FECHAR JOGO|게임 닫기|关闭游戏|ゲームを閉じる",

    "permission_button_retry|RETRY|RECOMMENCER|ERNEUT VERSUCHEN|REINTENTAR|RIPROVA"
    "|ПОВТОРИТЬ|TENTAR NOVAMENTE|털가죽|再次一次|リトライ",

    "permission_button_settings|SETTINGS|PARAMÈTRES|EINSTELLUNGEN|CONFIGURACIÓN"
    "|IMPOSTAZIONI|НАСТРОЙКИ|DEFINIÇÕES|설정|设置|設定",

    "permission_button_imsure|I’M SURE|JE SUIS SÛR(E)|ICH BIN MIR SICHER|ESTOY SEGURO"
    "|SONO SICURO|Я УВЕРЕН|TENHO A CERTEZA|확신해요|我确定|確かです",
};

} // namespace

// Nothing comes back only when the key is unknown. A known key in an unlisted language, or one
// whose row has the wrong length, still gives the English text, so the dialog has something to
// show.
std::optional<std::string> TQSystemStrings::GetKey(std::string_view key) {
    const std::optional<std::vector<std::string>> row = GetKeyRow(key);
    if (!row)
        return std::nullopt;
    // Ten languages plus the key make 11 parts. With any other count the columns may not line up
    // with the languages, but English stands right after the key, so column 1 is used. at() throws
    // if even that part is absent.
    if (row->size() != LANGUAGE_ORDER.size() + 1) {
        Log::Error("Language count and row count does not match! Defaulting to english ...");
        return row->at(1);
    }
    // Column 0 holds the key, hence the added 1: "en" has index 0 and takes column 1, "ja" has
    // index 9 and takes column 10. max turns the -1 of an unlisted language into 0, which leads to
    // English; without it, -1 + 1 would pick column 0 and show the key itself.
    return row->at(std::max(GetCurrentLanguageIndex(), 0) + 1);
}

int TQSystemStrings::GetCurrentLanguageIndex() {
    // Whole codes are compared, so a longer form such as "pt-BR" would not match "pt".
    const auto found = std::ranges::find(LANGUAGE_ORDER, Localization::Language());
    // find returns end() when no code equals the language, so that is tested before the distance
    // is taken; otherwise the result would be 10, one past the last language.
    return found == LANGUAGE_ORDER.end() ? -1 : static_cast<int>(found - LANGUAGE_ORDER.begin());
}

std::optional<std::vector<std::string>> TQSystemStrings::GetKeyRow(std::string_view key) {
    // The scan runs from the top through 14 rows and the first match wins, so a second row with
    // the same key would not be reached.
    for (const std::string_view row : s_localizedSystemStrings) {
        // Only the part before the first bar is compared, and it must be equal in full:
        // "permission_text1" does not find "permission_text1_storage". The split comes after the
        // match, so passing over other rows builds no strings.
        if (row.substr(0, row.find(SEPARATOR)) == key)
            return Split(row, SEPARATOR);
    }
    return std::nullopt;
}

} // namespace TQPlugin

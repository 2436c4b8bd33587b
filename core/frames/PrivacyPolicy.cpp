/*
 * Holds the privacy policy as two built-in texts and returns one of them as a QString, Turkish for
 * true and English for false.
 */
#include "PrivacyPolicy.h"

namespace {

// Plain text whose only layout is the line feed: the title stands first and an empty line parts
// the paragraphs. Both texts say the same, paragraph by paragraph, so a change to one belongs in
// the other as well.
const char *const English =
    "Privacy Policy\n"
    "\n"
    "Quelvarin keeps your company's records (cars, customers, rentals, accounts) in a database on this computer and shares them only with the devices of your own company through the Quelvarin sync server.\n"
    "\n"
    "To register and to log in, the program sends your name, e-mail address, mobile number, the company's details, the language you chose and an identifier of this device. The identifier is derived from the machine and does not contain the machine's own id.\n"
    "\n"
    "Your password is checked on this computer against a salted key; the password itself is stored on this computer only while \"Remember Password\" is on.\n"
    "\n"
    "We do not sell your data or pass it on to others. You can delete your account from the settings at any time; the server then deletes your company's records.\n";

// Letters such as ş, ğ and ı take more than one byte, and PrivacyPolicyText decodes them as UTF-8.
// The source must therefore stay UTF-8, or they come out garbled.
const char *const Turkish =
    "Gizlilik Politikası\n"
    "\n"
    "Quelvarin, firmanızın kayıtlarını (arabalar, müşteriler, kiralamalar, hesaplar) bu bilgisayardaki bir veritabanında tutar ve yalnızca kendi firmanızın cihazlarıyla Quelvarin eşitleme sunucusu üzerinden paylaşır.\n"
    "\n"
    "Kayıt ve giriş için program adınızı, e-posta adresinizi, cep telefonunuzu, firma bilgilerini, seçtiğiniz dili ve bu cihazın bir tanıtıcısını gönderir. Tanıtıcı makineden türetilir ve makinenin kendi kimliğini içermez.\n"
    "\n"
    "Şifreniz bu bilgisayarda tuzlanmış bir anahtarla denetlenir; şifrenin kendisi yalnızca \"Şifreyi Hatırla\" açıkken bu bilgisayarda saklanır.\n"
    "\n"
    "Verilerinizi satmayız ve başkalarına vermeyiz. Hesabınızı istediğiniz zaman ayarlardan silebilirsiniz; sunucu bu durumda firmanızın kayıtlarını siler.\n";

} // namespace

QString PrivacyPolicyText(bool turkish)
{
    return QString::fromUtf8(turkish ? Turkish : English);
}

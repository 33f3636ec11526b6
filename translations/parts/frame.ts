<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>CAcquisition</name>
    <message>
        <source>USB receive packet error: %x,%x,%x,%x,</source>
        <translation>خطای دریافت بستهٔ USB: %x,%x,%x,%x,</translation>
    </message>
    <message>
        <source>The ZR70 did not answer in time while Kel was reading %1.</source>
        <translation>ZR70 هنگامی که Kel %1 را می‌خواند به‌موقع پاسخ نداد.</translation>
    </message>
    <message>
        <source>The ZR70&apos;s answer for %1 came with a wrong checksum: Kel took its values as they came. Check them on the page, or read again.</source>
        <translation>پاسخ ZR70 برای %1 با مجموع کنترلی نادرست رسید: Kel مقادیر آن را همان‌طور که رسید پذیرفت. آن‌ها را در صفحه بررسی کنید یا دوباره بخوانید.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>pure-tone audiometry</source>
        <translation>ادیومتری تون خالص</translation>
    </message>
    <message>
        <source>Reading pure-tone audiometry...</source>
        <translation>در حال خواندن ادیومتری تون خالص...</translation>
    </message>
    <message>
        <source>speech audiometry</source>
        <translation>ادیومتری گفتاری</translation>
    </message>
    <message>
        <source>Reading speech audiometry...</source>
        <translation>در حال خواندن ادیومتری گفتاری...</translation>
    </message>
    <message>
        <source>tone decay</source>
        <translation>زوال تون</translation>
    </message>
    <message>
        <source>Reading tone decay...</source>
        <translation>در حال خواندن زوال تون...</translation>
    </message>
    <message>
        <source>SISI</source>
        <translation>SISI</translation>
    </message>
    <message>
        <source>Reading SISI...</source>
        <translation>در حال خواندن SISI...</translation>
    </message>
    <message>
        <source>ABLB</source>
        <translation>ABLB</translation>
    </message>
    <message>
        <source>Reading ABLB...</source>
        <translation>در حال خواندن ABLB...</translation>
    </message>
    <message>
        <source>Read: %1.</source>
        <translation>خوانده شد: %1.</translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation>ناموفق: %1.</translation>
    </message>
    <message>
        <source>Not read (stopped): %1.</source>
        <translation>خوانده نشد (متوقف شد): %1.</translation>
    </message>
    <message>
        <source>The ZR70 stopped answering while Kel was reading %1.

Go on with the remaining tests (%2)? Yes goes on; No stops here and keeps the tests already read.

%3</source>
        <translation>ZR70 هنگامی که Kel %1 را می‌خواند دیگر پاسخ نداد.

خواندن آزمون‌های باقی‌مانده (%2) ادامه یابد؟ «بله» ادامه می‌دهد؛ «خیر» همین‌جا می‌ایستد و آزمون‌های خوانده‌شده را نگه می‌دارد.

%3</translation>
    </message>
</context>
<context>
    <name>CFolderClaim</name>
    <message>
        <source>Kel is already working in the folder &quot;%1&quot; (%2), but it does not answer: %3. Close that Kel, or end that process, and start Kel again.</source>
        <translation>Kel هم‌اکنون در پوشهٔ «%1» (%2) کار می‌کند، اما پاسخ نمی‌دهد: %3. آن Kel را ببندید یا آن فرایند را پایان دهید، سپس Kel را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>Kel is working in the folder &quot;%1&quot; (%2), and a folder of the print&apos;s own cannot be made in &quot;%3&quot;: nothing was printed.</source>
        <translation>Kel در پوشهٔ «%1» (%2) کار می‌کند و پوشهٔ جداگانه‌ای برای چاپ در «%3» ساخته نمی‌شود: چیزی چاپ نشد.</translation>
    </message>
</context>
<context>
    <name>CInstrumentDlg</name>
    <message>
        <source>How Kel reaches the ZR70:</source>
        <translation>روش اتصال Kel به ZR70:</translation>
    </message>
    <message>
        <source>&amp;Automatic: the D2XX driver, else the first FTDI serial port</source>
        <translation>خودکار: درایور D2XX، وگرنه نخستین درگاه سریال FTDI (&amp;A)</translation>
    </message>
    <message>
        <source>The vendor&apos;s &amp;D2XX driver</source>
        <translation>درایور D2XX سازنده (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Serial port:</source>
        <translation>سریال: (&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;imulated instrument, to try Kel without a ZR70</source>
        <translation>دستگاه شبیه‌سازی‌شده، برای آزمودن Kel بدون ZR70 (&amp;I)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>درگاه</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>اتصال (&amp;C)</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>آزمون اتصال</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>دستگاه</translation>
    </message>
    <message>
        <source>Choose the serial port from the list, or type its name.</source>
        <translation>درگاه سریال را از فهرست انتخاب کنید یا نام آن را بنویسید.</translation>
    </message>
    <message>
        <source>%1=%2 chooses the link while Kel runs with it set; the choice made here is kept for the runs without it.</source>
        <translation>تا وقتی Kel با %1=%2 اجرا می‌شود، همین مقدار اتصال را تعیین می‌کند؛ انتخاب این‌جا برای اجراهای بدون آن نگه داشته می‌شود.</translation>
    </message>
</context>
<context>
    <name>CKelApp</name>
    <message>
        <source>%1 (*%2);;All Files (*)</source>
        <translation>%1 (*%2);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ذخیره با نام</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>/p and /pt need the name of the document to print.</source>
        <translation>/p و /pt به نام سندی که باید چاپ شود نیاز دارند.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>تغییرات %1 ذخیره شود؟</translation>
    </message>
    <message>
        <source>The examination in the working folder (%1) was not saved, and it cannot be kept: %2. &quot;%3&quot; is not opened, so that it is not lost.</source>
        <translation>معاینهٔ پوشهٔ کاری (%1) ذخیره نشده بود و نگه داشتن آن ممکن نیست: %2. «%3» باز نشد تا آن معاینه از دست نرود.</translation>
    </message>
    <message>
        <source>The examination in the working folder (%1) was not saved: it is kept as &quot;%2&quot; before &quot;%3&quot; is opened.</source>
        <translation>معاینهٔ پوشهٔ کاری (%1) ذخیره نشده بود: پیش از باز شدن «%3»، با نام «%2» نگه داشته شد.</translation>
    </message>
    <message>
        <source>Unknown code page in KEL_CODEPAGE; %1 is used.</source>
        <translation>صفحهٔ کد KEL_CODEPAGE ناشناخته است؛ %1 به کار می‌رود.</translation>
    </message>
</context>
<context>
    <name>CKelDoc</name>
    <message>
        <source>its report &quot;%1&quot; cannot be read (%2)</source>
        <translation>گزارش آن، «%1»، خوانده نمی‌شود (%2)</translation>
    </message>
    <message>
        <source>the working file &quot;%1&quot; cannot be written (%2)</source>
        <translation>فایل کاری «%1» نوشته نمی‌شود (%2)</translation>
    </message>
    <message>
        <source>The working file of the page %1 is damaged: the document would hold only what could be read from it. Save the document anyway?</source>
        <translation>فایل کاری صفحهٔ %1 آسیب دیده است: سند فقط آنچه را که از آن خوانده شد در بر خواهد داشت. سند با این حال ذخیره شود؟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>CKelView</name>
    <message>
        <source>No instrument: nothing was read.</source>
        <translation>دستگاهی وصل نیست: چیزی خوانده نشد.</translation>
    </message>
    <message>
        <source>Connected: %1 answered.</source>
        <translation>متصل شد: %1 پاسخ داد.</translation>
    </message>
    <message>
        <source>%1 is open, but nothing answered. Check that the ZR70 is switched on and that this is its port.</source>
        <translation>%1 باز است، اما پاسخی نیامد. بررسی کنید که ZR70 روشن باشد و این درگاه همان درگاه آن باشد.</translation>
    </message>
    <message>
        <source>&amp;Case History</source>
        <translation>شرح حال (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Otoscopy</source>
        <translation>اتوسکوپی (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Primary test</source>
        <translation>آزمون اولیه (&amp;P)</translation>
    </message>
    <message>
        <source>PT&amp;A</source>
        <translation>PTA (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Speech</source>
        <translation>گفتاری (&amp;S)</translation>
    </message>
    <message>
        <source>Tone Decay</source>
        <translation>زوال تون</translation>
    </message>
    <message>
        <source>SISI Test</source>
        <translation>آزمون SISI</translation>
    </message>
    <message>
        <source>ABLB Test</source>
        <translation>آزمون ABLB</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
</context>
<context>
    <name>CLinkPane</name>
    <message>
        <source>The instrument Kel reads from; Option &gt; Instrument... chooses how it is reached</source>
        <translation>دستگاهی که Kel از آن می‌خواند؛ روش اتصال را «تنظیمات &gt; دستگاه...» تعیین می‌کند</translation>
    </message>
    <message>
        <source>No instrument: check the USB cable and that the ZR70 is switched on, then press &quot;Connect and Read USB device&quot;</source>
        <translation>دستگاهی وصل نیست: کابل USB و روشن بودن ZR70 را بررسی کنید، سپس «اتصال و خواندن دستگاه USB» را بزنید</translation>
    </message>
    <message>
        <source>Instrument: %1</source>
        <translation>دستگاه: %1</translation>
    </message>
</context>
<context>
    <name>CLinkStatus</name>
    <message>
        <source>%1, not answering</source>
        <translation>%1، بدون پاسخ</translation>
    </message>
    <message>
        <source>No instrument is connected, so nothing was read.

Check that:
- the USB cable joins the ZR70 to this computer,
- the ZR70 is switched on,
- you may use its port (on Linux, your user is in the group &quot;dialout&quot;),
- Option &gt; Instrument... names its port (now: %1).

Then press &quot;Connect and Read USB device&quot; again.</source>
        <translation>هیچ دستگاهی وصل نیست، پس چیزی خوانده نشد.

بررسی کنید که:
- کابل USB دستگاه ZR70 را به این رایانه وصل کرده باشد،
- ZR70 روشن باشد،
- اجازهٔ استفاده از درگاه آن را داشته باشید (در لینوکس، کاربر شما در گروه «dialout» باشد)،
- «تنظیمات &gt; دستگاه...» درگاه آن را نام برده باشد (اکنون: %1).

سپس دوباره «اتصال و خواندن دستگاه USB» را بزنید.</translation>
    </message>
    <message>
        <source>Kel could not open %1. Choose the instrument&apos;s port under Option &gt; Instrument...</source>
        <translation>Kel نتوانست %1 را باز کند. درگاه دستگاه را در «تنظیمات &gt; دستگاه...» انتخاب کنید.</translation>
    </message>
    <message>
        <source>Kel could not set %1 to 19200 baud. Choose the instrument&apos;s port under Option &gt; Instrument...</source>
        <translation>Kel نتوانست سرعت %1 را روی ۱۹۲۰۰ باود تنظیم کند. درگاه دستگاه را در «تنظیمات &gt; دستگاه...» انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 (%2=%3 chooses the link for this run; Kel uses the menu&apos;s choice when it is not set)</source>
        <translation>%1 (%2=%3 اتصال این اجرا را تعیین می‌کند؛ Kel وقتی این متغیر تنظیم نشده باشد انتخاب منو را به کار می‌برد)</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>پرونده (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>جدید (&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>باز کردن... (&amp;O)	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>ذخیره (&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>ذخیره با نام... (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>صدور (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;FHIR R4 (JSON)...</source>
        <translation>FHIR R4 (JSON)... (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;CSV...</source>
        <translation>CSV... (&amp;C)</translation>
    </message>
    <message>
        <source>Pa&amp;tients...	Ctrl+Shift+O</source>
        <translation>بیماران... (&amp;T)	Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>&amp;Import Folder into Register...</source>
        <translation>ورود پوشه به دفتر بیماران... (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Connect and Read USB device	Ctrl+R</source>
        <translation>اتصال و خواندن دستگاه USB (&amp;C)	Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>چاپ... (&amp;P)	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>پیش‌نمایش چاپ (&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>تنظیم چاپگر... (&amp;R)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>پرونده‌های اخیر</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>ویرایش (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>واگرد (&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>بریدن (&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>رونوشت (&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>چسباندن (&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>تنظیمات (&amp;O)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Hearing Evaluation</source>
        <translation>ارزیابی شنوایی</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>بزرگ</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>کوچک</translation>
    </message>
    <message>
        <source>Site of Lesion</source>
        <translation>تعیین محل ضایعه</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>Clinic</source>
        <translation>کلینیک</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>اندازهٔ تصویر</translation>
    </message>
    <message>
        <source>Clinic &amp;Logo...</source>
        <translation>نشان کلینیک... (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Instrument...</source>
        <translation>دستگاه... (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Register...</source>
        <translation>دفتر بیماران... (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>نما (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>نوار ابزار (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>نوار وضعیت (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clinical Summary</source>
        <translation>خلاصهٔ بالینی (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Kel Help	F1</source>
        <translation>راهنمای Kel (&amp;K)	F1</translation>
    </message>
    <message>
        <source>&amp;About Kel...</source>
        <translation>دربارهٔ Kel... (&amp;A)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>آماده</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>ایجاد یک سند جدید
جدید</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>باز کردن یک سند موجود
باز کردن</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>ذخیرهٔ سند فعال
ذخیره</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>ذخیرهٔ سند فعال با نامی تازه
ذخیره با نام</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>تغییر چاپگر و تنظیمات چاپ
تنظیم چاپگر</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>چاپ سند فعال
چاپ</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>نمایش صفحه‌های کامل
پیش‌نمایش چاپ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>خروج از برنامه؛ برای ذخیرهٔ سندها می‌پرسد
خروج</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>نمایش اطلاعات برنامه، شمارهٔ نسخه و حق نشر
درباره</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>واگرد آخرین کار
واگرد</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>بریدن بخش انتخاب‌شده و گذاشتن آن در حافظهٔ موقت
بریدن</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>رونوشت از بخش انتخاب‌شده در حافظهٔ موقت
رونوشت</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>درج محتوای حافظهٔ موقت
چسباندن</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>رفتن به بخش بعدی پنجره
بخش بعدی</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>بازگشت به بخش قبلی پنجره
بخش قبلی</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>نمایش یا پنهان کردن نوار ابزار
نوار ابزار</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>نمایش یا پنهان کردن نوار وضعیت
نوار وضعیت</translation>
    </message>
    <message>
        <source>Connect and Read USB device</source>
        <translation>اتصال و خواندن دستگاه USB</translation>
    </message>
    <message>
        <source>Connect and Read USB device
Connect and Read USB device</source>
        <translation>اتصال و خواندن دستگاه USB
اتصال و خواندن دستگاه USB</translation>
    </message>
    <message>
        <source>Help on what is clicked: not available; F1 opens the user guide
Help (not available)</source>
        <translation>راهنمای چیزی که روی آن کلیک می‌شود: در دسترس نیست؛ F1 راهنمای کاربر را باز می‌کند
راهنما (در دسترس نیست)</translation>
    </message>
    <message>
        <source>Open the Kel user guide
Kel Help</source>
        <translation>باز کردن راهنمای کاربر Kel
راهنمای Kel</translation>
    </message>
    <message>
        <source>Export the examination as a FHIR R4 bundle for the patient&apos;s record
Export FHIR R4</source>
        <translation>صدور معاینه به صورت بستهٔ FHIR R4 برای پروندهٔ بیمار
صدور FHIR R4</translation>
    </message>
    <message>
        <source>Export the thresholds and the computed figures as CSV
Export CSV</source>
        <translation>صدور آستانه‌ها و اعداد محاسبه‌شده به صورت CSV
صدور CSV</translation>
    </message>
    <message>
        <source>Show or hide the figures computed from the plotted thresholds
Clinical Summary</source>
        <translation>نمایش یا پنهان کردن اعداد محاسبه‌شده از آستانه‌های رسم‌شده
خلاصهٔ بالینی</translation>
    </message>
    <message>
        <source>Choose the clinic&apos;s logo printed at the top of every form
Clinic Logo</source>
        <translation>انتخاب نشان کلینیک که بالای هر فرم چاپ می‌شود
نشان کلینیک</translation>
    </message>
    <message>
        <source>Choose how Kel reaches the ZR70 and try the connection
Instrument</source>
        <translation>انتخاب روش اتصال Kel به ZR70 و آزمودن اتصال
دستگاه</translation>
    </message>
    <message>
        <source>Find a patient&apos;s examinations in the register, open one or compare two
Patients</source>
        <translation>یافتن معاینه‌های بیمار در دفتر بیماران، باز کردن یکی یا مقایسهٔ دو معاینه
بیماران</translation>
    </message>
    <message>
        <source>Register every examination in a folder and the folders below it
Import Folder into Register</source>
        <translation>ثبت همهٔ معاینه‌های یک پوشه و زیرپوشه‌های آن
ورود پوشه به دفتر بیماران</translation>
    </message>
    <message>
        <source>Choose where the patients&apos; register is kept
Register</source>
        <translation>انتخاب محل نگهداری دفتر بیماران
دفتر بیماران</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>باز کردن این سند</translation>
    </message>
    <message>
        <source>Kel Document</source>
        <translation>سند Kel</translation>
    </message>
</context>
<context>
    <name>CPageScroller</name>
    <message>
        <source>Page</source>
        <translation>صفحه</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>There is no default printer.</source>
        <translation>چاپگر پیش‌فرضی وجود ندارد.</translation>
    </message>
    <message>
        <source>There is no printer named &quot;%1&quot;.</source>
        <translation>چاپگری با نام «%1» وجود ندارد.</translation>
    </message>
    <message>
        <source>Print preview note</source>
        <translation>یادداشت پیش‌نمایش چاپ</translation>
    </message>
</context>
<context>
    <name>DocumentPages</name>
    <message>
        <source>Case History</source>
        <translation>شرح حال</translation>
    </message>
    <message>
        <source>Otoscopy</source>
        <translation>اتوسکوپی</translation>
    </message>
    <message>
        <source>Primary test</source>
        <translation>آزمون اولیه</translation>
    </message>
    <message>
        <source>PTA</source>
        <translation>PTA</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>گفتاری</translation>
    </message>
    <message>
        <source>Tone Decay</source>
        <translation>زوال تون</translation>
    </message>
    <message>
        <source>SISI Test</source>
        <translation>آزمون SISI</translation>
    </message>
    <message>
        <source>ABLB Test</source>
        <translation>آزمون ABLB</translation>
    </message>
</context>
<context>
    <name>ExamDocument</name>
    <message>
        <source>it is damaged or it is not a Kel document</source>
        <translation>آسیب دیده است یا سند Kel نیست</translation>
    </message>
</context>
<context>
    <name>ExamExport</name>
    <message>
        <source>&quot;%1&quot; cannot be written (%2)</source>
        <translation>«%1» نوشته نمی‌شود (%2)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Export FHIR R4</source>
        <translation>صدور FHIR R4</translation>
    </message>
    <message>
        <source>FHIR R4 bundle (*.json);;All Files (*)</source>
        <translation>بستهٔ FHIR R4 (*.json);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>صدور CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All Files (*)</source>
        <translation>CSV (*.csv);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>The examination was not exported: %1.</source>
        <translation>معاینه صادر نشد: %1.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>به %1 صادر شد</translation>
    </message>
</context>
<context>
    <name>FormPdf</name>
    <message>
        <source>no temporary folder can be made for the printed form (%1)</source>
        <translation>پوشهٔ موقتی برای فرم چاپی ساخته نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>the printed form cannot be made (%1)</source>
        <translation>فرم چاپی ساخته نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>the printed form cannot be read back (%1)</source>
        <translation>فرم چاپی دوباره خوانده نمی‌شود (%1)</translation>
    </message>
</context>
<context>
    <name>SdiDocument</name>
    <message>
        <source>Untitled</source>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>Cannot open the document &quot;%1&quot;: %2.</source>
        <translation>سند «%1» باز نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>Cannot read the document &quot;%1&quot;: %2.</source>
        <translation>سند «%1» خوانده نمی‌شود: %2.</translation>
    </message>
    <message>
        <source>it is damaged or it is not a Kel document</source>
        <translation>آسیب دیده است یا سند Kel نیست</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; cannot be opened: %2. Nothing was changed.</source>
        <translation>سند «%1» باز نمی‌شود: %2. چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; could not be saved: %2.</source>
        <translation>سند «%1» ذخیره نشد: %2.</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; could not be saved: &quot;%2&quot;, which goes with it, cannot be written (%3).</source>
        <translation>سند «%1» ذخیره نشد: «%2» که همراه آن است نوشته نمی‌شود (%3).</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>The user guide was not found. Kel looked for it here:
%1</source>
        <translation>راهنمای کاربر پیدا نشد. Kel این‌جاها را جست‌وجو کرد:
%1</translation>
    </message>
    <message>
        <source>No program on this computer opened the user guide. It is the file:
%1</source>
        <translation>هیچ برنامه‌ای در این رایانه راهنمای کاربر را باز نکرد. فایل آن این است:
%1</translation>
    </message>
</context>
</TS>
